/*
 * Swaps a picture for the version in the current language, either through a loader that calls back
 * or straight from the built-in resources. Both ways end in Show, which makes the object visible
 * again.
 */
#include "ui/text/raw_image_text.h"

#include "core/assets/ui_asset_loader_component.h"
#include "core/registry/game_main.h"
#include "engine/assets/builtin_resources.h"
#include "engine/base/application.h"
#include "engine/base/strings.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/raw_image.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/my_tool/language.h"

namespace tarn {

void RawImageText::OnFieldsLoaded() {
    if (!img && App().platform == Platform::Editor) img = GetComponent<RawImage>();
}

void RawImageText::UpdateText() {
    if (!img) img = GetComponent<RawImage>();
    const Ref<ResHotUpdate> resources = ResHotUpdate::Instance();
    if (!App().isPlaying || MyTool::IsEditTemplate() || !resources) return;
    const std::shared_ptr<Texture>& shown = Required(img, "img").GetTexture();
    // For "title" a shown "title_en" is replaced, while "banner" is left alone. An image without a
    // texture goes on.
    if (shown && !Contains(shown->Name(), textureName + "_")) return;

    const std::string name = textureName + "_" + MyTool::GetLanguageStr();
    // Hidden until Show runs, so the former picture is not seen while a load is under way.
    img->Owner().SetActive(false);
    if (resources->IsNeedUpdate(name)) {
        RequireTFWComponent<IUILoadAsssetComponent>().LoadTexture(name, {this, &RawImageText::Show});
    } else {
        Show(BuiltinResources::Get<Texture>(resources->GetResPath(name)));
    }
}

void RawImageText::Show(std::shared_ptr<Texture> texture) {
    // The image may be gone by the time a load calls back.
    if (!img) return;
    img->SetTexture(std::move(texture));
    img->UseNativeSize();
    img->Owner().SetActive(true);
}

}  // namespace tarn
