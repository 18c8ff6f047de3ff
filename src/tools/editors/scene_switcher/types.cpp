/*
 * Registers the scene switcher's two components under fixed names, and with them the methods that
 * can be looked up by name. The strings stand apart from the C++ names, so renaming a method
 * leaves its registered name unchanged.
 */
#include "tools/editors/types.h"

#include "engine/reflect/describe.h"
#include "tools/editors/scene_switcher/change_scene.h"
#include "tools/editors/scene_switcher/goto_scene.h"

namespace tarn {

void DescribeSceneSwitcherTypes(TypeRegistry& types) {
    using Switcher = ChangeScene::ChangeScene;
    types.Describe<Switcher, Component>("ChangeScene.ChangeScene")
        .Method("LoadScene", &Switcher::LoadScene)
        .Method("UnLoadScene", &Switcher::UnLoadScene);
    types.Describe<GotoScene, Component>("GotoScene").Method("ChangeScene", &GotoScene::ChangeScene);
}

}  // namespace tarn
