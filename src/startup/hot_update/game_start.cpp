// The end of start-up, and what the hot update answers afterwards.

#include "core/assets/atlas_requested_system.h"
#include "core/log/logger.h"
#include "engine/assets/asset_packages.h"
#include "engine/render/pixel_texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/launch/launch.h"
#include "startup/my_tool/graphics.h"
#include "startup/my_tool/language.h"
#include "startup/my_tool/posts.h"

namespace tarn {

// The game is entered from the callback given to SetCurFont, not directly, so EnterGame begins
// only once that calls back.
void ResHotUpdate::StartGame() {
    Logger::Log(LogColor::red, "进入游戏");
    MyTool::SetCurFont({this, [this] { StartTask(EnterGame()); }});
}

// Loads the table of resource paths, then starts the game and switches this component off. The
// table comes first so that IsNeedUpdate and GetResPath can answer once the game runs.
Task ResHotUpdate::EnterGame() {
    // Until the new table is there, or if it cannot be loaded, each lookup finds nothing.
    resPathDic.clear();
    const AssetHandle load = AssetPackages::Load<TextAsset>("Config_ResPath");
    co_await load;
    if (const auto table = load->GetAsset<TextAsset>()) resPathDic = ParseResPathTable(table->Text());
    // Released only after the parsing, which still reads the loaded asset's text.
    AssetPackages::Release(load);

    Launch::Instance()->StartGame();
    AtlasRequestedSystem::Instance()->SetRequested();
    MyTool::SendActionPointOption(SDK::OptionType::Login);
    SetEnabled(false);
}

// A name that the table lacks counts as not hot, and GetResPath gives an empty path for it.
bool ResHotUpdate::IsNeedUpdate(const std::string& name) const {
    const auto found = resPathDic.find(name);
    return found != resPathDic.end() && found->second.isHot;
}

std::string ResHotUpdate::GetResPath(const std::string& name) const {
    const auto found = resPathDic.find(name);
    return found == resPathDic.end() ? "" : found->second.path;
}

// TakeFolders installs this as the rewrite of package locations. It reads url_file and
// resList_remote at the time of each call, so a location asked for before the remote list is taken
// is judged without those names.
std::string ResHotUpdate::InternalIdTransformFunc(const PackageLocation& location) {
    return MyDLL::Tool::ABPath({location.isPackage, location.primaryKey, location.internalId, url_file,
                                Dir_AB() + "/", resList_remote},
                               IsFileExists);
}

void ResHotUpdate::LoadLocalTexture(SceneObject& panel) {
    const auto show = [&](std::string_view file, Vector2 size, std::string_view path, bool isLogo) {
        const Ref<RawImage> image = panel.Child(path).Require<RawImage>();
        // Captures copies, not references, because the texture may arrive after this function and
        // its locals are gone.
        const auto onLoaded = [this, image, isLogo](std::shared_ptr<PixelTexture> texture) {
            if (isLogo) tex_logo = texture;
            // The image may have been destroyed while the texture was loading, so the reference is
            // tested first. The logo is kept in tex_logo in either case.
            if (image) image->SetTexture(texture);
        };
        MyTool::DownLoad_Texture(fmt::format("{}/zeb_res/{}", LocalStreamingAssetsPath(), file), size,
                                 {this, onLoaded});
    };
    show("zeb_loading.png", {2600, 1800}, "Root/RawImage", false);
    show("zeb_logo.png", {520, 200}, "Root/Logo/1", true);
    show("zeb_logo_mask.png", {700, 200}, "RawImage/Mask/1", false);
}

}  // namespace tarn
