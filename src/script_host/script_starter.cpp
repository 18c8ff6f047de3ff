#include "script_host/script_starter.h"

#include "core/registry/game_main.h"
#include "engine/scene/scene_object.h"

namespace tarn {

void ScriptStarter::OnStart() {
    if (GameMain::Instance()) return;
    // The scene may have one of its own.
    for (Transform* child : std::vector(GetTransform().Children())) {
        if (!SceneObject::Find(child->Name())) child->Owner().SetActive(true);
    }
    Owner().KeepAcrossLoads();
    Owner().AddComponent<GameMain>().InitGameMain(false);
}

}  // namespace tarn
