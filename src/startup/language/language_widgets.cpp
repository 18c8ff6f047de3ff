/*
 * Applies a language to texts, sprites, fonts and child objects. The text, image and font
 * components first fill an unset reference from their own object and then look up what to show.
 * Outside play, the image and the font stop there, while LanguageText previews the developer
 * table.
 */
#include "startup/language/language_widgets.h"

#include "core/assets/ui_asset_loader_component.h"
#include "core/registry/game_main.h"
#include "engine/base/application.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "script_host/script_main.h"
#include "startup/language/parse_utility.h"
#include "startup/my_tool/language.h"
#include "startup/my_tool/state.h"

namespace tarn {

void LanguageText::UpdateText() {
    if (!_text) _text = Require<Text>();
    if (!App().isPlaying || MyTool::IsEditTemplate()) {
        // The preview goes by the component's own field, not by the player's language.
        const int language = static_cast<int>(_language);
        return Show(ParseUtility::GetTextById(_languageId, false, language), language);
    }

    ScriptMain* script = FindTFWComponent<ScriptMain>();
    // Without a script host the bare id is shown, and the font size stays.
    if (!script) return _text->SetText(std::to_string(_languageId));

    // No answer becomes an empty text, which Show ignores, so the object keeps what it displays.
    const std::string answer = script->OnGetStrInCfg(_languageId).value_or("");
    if (answer != ParseUtility::kNoText) return Show(answer, MyTool::State().languageIndex);
    // Only the editor goes on showing that a translation is missing.
    if (App().platform != Platform::Editor && _text->GetText() == ParseUtility::kNoText) _text->SetText("");
}

void LanguageText::OnFieldsLoaded() {
    // UpdateText requires a Text, so an object that has none yet is passed over.
    if (!App().isPlaying && (_text || GetComponent<Text>())) UpdateText();
}

void LanguageText::Show(const std::string& text, int language) {
    if (text.empty()) return;
    _text->SetText(text);
    // The list may be shorter than the number of languages; an index outside it counts as 0 and
    // keeps the size.
    const int size = language >= 0 && language < std::ssize(languageSize) ? languageSize[language] : 0;
    if (size != 0) _text->SetFontSize(size);
}

void ImageText::UpdateText() {
    if (!img) img = Require<Image>();
    auto* loader = FindTFWComponent<IUILoadAsssetComponent>();
    if (atlas.empty() || !App().isPlaying || !loader) return;
    const std::string stem = icon + "_";
    // With the icon "title", a sprite named "title_CHS" is replaced, and one named "badge" stays.
    if (img->GetSprite() && !Contains(img->GetSprite()->Name(), stem)) return;

    // The callback holds the image reference and not the component, and checks it again when the
    // sprite arrives.
    loader->LoadSprite(atlas, stem + MyTool::GetLanguageStr(), [image = img](std::shared_ptr<Sprite> sprite) {
        if (!image || !sprite) return;
        image->SetSprite(std::move(sprite));
        image->UseNativeSize();
    });
}

void ImageText::InitImage(std::string atlasName, std::string iconName) {
    atlas = std::move(atlasName);
    icon = std::move(iconName);
}

void FontLoader::UpdateLanguage() {
    if (!text) text = Require<Text>();
    const auto& fonts = MyTool::State().curFontDic;
    if (App().isPlaying && fonts.contains(type)) text->SetFont(fonts.at(type));
}

void LoadObjByLanguage::OnWake() {
    const std::string language = MyTool::GetLanguageStr();
    const std::vector<Transform*> children = GetTransform().Children();
    // If no child bears the language's name, all of them end up inactive.
    for (Transform* child : children) child->Owner().SetActive(child->Name() == language);
}

}  // namespace tarn
