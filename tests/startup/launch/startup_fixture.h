#pragma once

#include "app/wiring/wiring.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/key_value_store.h"
#include "engine/assets/scene_asset.h"
#include "engine/base/application.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "startup/my_tool/language.h"
#include "support/engine_test.h"
#include "support/published_sample.h"

namespace tarn {

// The sample's first scene in this process, against a server of its own, up to where the script would start.
class StartupTest : public EngineTest {
protected:
    StartupTest() {
        App().identifier = "org.tarn.sample";
        App().dataPath = sample.App();
        App().persistentDataPath = sample.Data();
        KeyValues().SetInt("XieYiToggle_0", 1);
        WireFolders();
    }
    ~StartupTest() override { GetWorld().Clear(); }

    void Configure(std::string_view from, std::string_view to) {
        sample.Edit("config/shipped/Config.json", from, to);
    }

    // Without the logo's screen, so that the video is skipped.
    static void Open() {
        BuiltinResources::Require<SceneAsset>("Scenes/Launch")->Open(SceneMode::Single);
        DestroyAtOnce(SceneObject::Find("HotUpdate/Video"));
    }

    bool Reaches(std::string_view line) {
        return StepUntil([&] { return log.Has(line); });
    }
    bool EntersGame() { return Reaches("进入游戏"); }

    // These wait until the object is active.
    Ref<SceneObject> Await(std::string_view path) {
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(SceneObject::Find(path)); })) << path;
        return SceneObject::Find(path);
    }
    void Click(std::string_view path) { Await(path)->Require<Button>().onClick(); }
    std::string TextAt(std::string_view path) { return Await(path)->Require<Text>().GetText(); }

    // Expects the notice with this start-up text, and confirms it.
    void Confirm(int textId) {
        const Ref<SceneObject> box = Await("Bg/Yes")->GetTransform().Parent()->Owner();
        EXPECT_EQ(box->Child("Text").Require<Text>().GetText(), MyTool::GetLanguageByID(textId));
        Click("Bg/Yes");
        EXPECT_TRUE(StepUntil([&] { return !box->IsActive(); }));
    }

    PublishedSample sample;
};

}  // namespace tarn
