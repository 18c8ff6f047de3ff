#include "support/framework.h"

#include "core/sound/sound_root.h"
#include "core/sound/video_player_ctr.h"
#include "core/ui/ui_root.h"
#include "engine/media/video_player.h"
#include "engine/ui/canvas/canvas.h"

namespace tarn {
namespace {

SceneObject& AddLayer(const char* name, SceneObject& parent) {
    SceneObject& layer = SceneObject::CreateUi(name, parent.GetTransform());
    layer.GetLayoutRect().Stretch();
    return layer;
}

}  // namespace

void AddCoreRoots() {
    if (!UIRoot::Instance) {
        SceneObject& ui = SceneObject::CreateUi("UIRoot");
        ui.AddComponent<Canvas>();
        SceneObject &panels = AddLayer("UIPanel", ui), &blur = AddLayer("BlurCanvas", ui);
        for (const char* name : {"BgPanel", "UIPanel", "StayPanel", "GuidePanel", "NoticePanel"})
            AddLayer(name, panels);
        for (const char* name : {"BlurPanel", "MaskPanel"}) AddLayer(name, blur);
        ui.AddComponent<UIRoot>();
    }
    if (!SoundRoot::Instance()) {
        SceneObject& sound = SceneObject::Create("SoundRoot");
        for (const char* name : {"BG", "UI", "Game", "Guide", "Video"})
            SceneObject::Create(name, sound.GetTransform());
        sound.Child("Video").AddComponent<VideoPlayer>();
        sound.Child("Video").AddComponent<VideoPlayerCtr>();
        sound.AddComponent<SoundRoot>();
    }
}

GameMain& StartRegistry(bool isCSV) {
    AddCoreRoots();
    auto& main = SceneObject::Create("GameMain").AddComponent<GameMain>();
    main.Owner().KeepAcrossLoads();
    main.InitGameMain(isCSV);
    return main;
}

}  // namespace tarn
