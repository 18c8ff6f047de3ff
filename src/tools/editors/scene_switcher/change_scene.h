#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/base/stopwatch.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace tarn::ChangeScene {

// Loads and unloads the game's main scenes additively, by key, and logs how long each took. S loads all that
// are not there yet; Space only steps the selection, to time a step that does nothing.
class ChangeScene final : public Component {
public:
    static constexpr std::array sceneNames = {"MainCity",    "Water2",       "Water",        "WorldMap",
                                              "NewbieScene", "BattleScene0", "BattleScene2", "AreaMap"};

    // `index` is into sceneNames. A request that cannot be met is logged and dropped.
    void LoadScene(int index);
    void UnLoadScene(int index);

private:
    void OnFrame() override;

    // Logs the reason when the index is bad or its scene is on its way in or out.
    bool CanChange(int index) const;
    Task Load(std::string key);
    Task LoadAll();
    Task Unload(std::string key, Ref<Scene> scene);

    // A key is in at most one of these three.
    std::map<std::string, Ref<Scene>> preLoadSceneDic;
    std::set<std::string> _loadingScene, _hidingScene;

    size_t selectSceneIndex = 0;
    Stopwatch sw;  // steps that overlap share the one watch
};

}  // namespace tarn::ChangeScene
