/*
 * Sends load and unload requests to the scene switcher and reads the outcome from two places, the
 * scenes the world holds and the errors in the log. Requests take effect only as frames are
 * stepped, so a test makes its calls, steps, then looks. Taking the log empties it, so an expected
 * list starts where the last one ended.
 */
#include "tools/editors/scene_switcher/change_scene.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "support/keyed_assets.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ChangeSceneTest : public UiTest {
protected:
    // The packages lack the other five keys.
    ChangeSceneTest() {
        const std::string scene = R"({"objects": [{"name": "Content"}]})";
        OfferAssets(
            {{"MainCity.scene.json", scene}, {"Water.scene.json", scene}, {"AreaMap.scene.json", scene}});
    }

    std::vector<std::string> AddedScenes() const {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : GetWorld().LoadedScenes()) {
            // The first root's name tells the offered scenes from others in the world, and the
            // check for no roots guards the index.
            if (!scene->Roots().empty() && scene->Roots()[0]->Name() == "Content")
                names.push_back(scene->Name());
        }
        return names;
    }

    ChangeScene::ChangeScene& switcher = Spawn<ChangeScene::ChangeScene>();
};

TEST_F(ChangeSceneTest, RefusesWhatTheScenesStateForbids) {
    switcher.LoadScene(8);
    switcher.UnLoadScene(-1);
    switcher.UnLoadScene(0);
    switcher.LoadScene(0);
    // No frame has run since the first request, so this load and the unload after it both meet a
    // scene still loading.
    switcher.LoadScene(0);
    switcher.UnLoadScene(0);
    Step(5);
    switcher.LoadScene(0);
    EXPECT_THAT(AddedScenes(), ElementsAre("MainCity"));
    EXPECT_THAT(log.Take(LogType::Error),
                ElementsAre("index out of index : 8", "index out of index : -1", "场景已经卸载完成 。 。 。",
                            "正在加载中 . . . ", "正在加载中 . . . ",
                            StartsWith(" scene complete : MainCity time : "), "场景已经加载完成 。 。 。"));

    // The load that follows arrives during this unload and is refused, not queued, so no scene is
    // there five frames later.
    switcher.UnLoadScene(0);
    switcher.LoadScene(0);
    Step(5);
    EXPECT_THAT(AddedScenes(), ElementsAre());
    EXPECT_THAT(log.Take(LogType::Error),
                ElementsAre("场景正在卸载中 。 。 。", StartsWith(" scene complete : MainCity time : ")));

    switcher.LoadScene(0);
    Step(5);
    EXPECT_THAT(AddedScenes(), ElementsAre("MainCity"));
}

TEST_F(ChangeSceneTest, OverlappingRequestsLoadEachSceneOnce) {
    Press("Space");
    EXPECT_THAT(log.Take(LogType::Error), ElementsAre(StartsWith(" time : ")));
    EXPECT_THAT(AddedScenes(), ElementsAre());

    switcher.LoadScene(0);
    for (int i = 0; i < 3; ++i) Press("S");
    Step(60);
    EXPECT_THAT(AddedScenes(), ElementsAre("MainCity", "Water", "AreaMap"));
}

TEST_F(ChangeSceneTest, AFailedLoadIsNotTakenForLoaded) {
    // The second round must report the missing asset again; a state left at loaded would give the
    // already-loaded message instead.
    for (int attempt = 0; attempt < 2; ++attempt) {
        switcher.LoadScene(1);
        Step(5);
        EXPECT_THAT(log.Take(LogType::Error), ElementsAre(HasSubstr("Cannot load \"Water2\"")));
    }
}

}  // namespace
}  // namespace tarn
