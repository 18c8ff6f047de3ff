/*
 * Three components link the UI and the world map. Two move the camera rig through MoveRig, from a
 * picked object or typed numbers; the third projects a world object through the map camera and
 * places its own rectangle there.
 */
#include "tools/demos/world_map/map_navigation.h"

#include "core/ui/ui_root.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/layout_rect.h"
#include "engine/ui/controls/input_field.h"
#include "startup/launch/game_root.h"
#include "world/camera/camera_rig.h"

namespace tarn {

namespace {

void MoveRig(Vector3 position) {
    Required(GameTouchComponent::Instance(), "The map's camera rig").ToPosition(position);
}

}  // namespace

void ClickDebug::OnStart() {
    const auto visit = [this](Finger finger) {
        Log::Info("On Click : {}, finger : {}", Name(), finger.ToString());
        MoveRig(GetTransform().Position());
    };
    Require<Pickable>().onSelect.AddListener({this, visit});
}

void ToPosition::To() {
    const std::optional<int> x = ParseInt(inputX->GetText()), z = ParseInt(inputZ->GetText());
    // Both numbers are needed: with "12" and an empty text the rig stays put.
    if (x && z) MoveRig({*x, 0, *z});
}

void Anim_FollowObj::OnFrame() {
    if (Input::WasPressed(Key::Space)) Follow();
}

void Anim_FollowObj::Follow() {
    // At the start the roots or the target may not exist yet; returning quietly leaves Space to
    // try again.
    if (path.empty() || !GameRoot::Instance() || !UIRoot::Instance) return;
    const Ref<SceneObject> target = SceneObject::Find(path);
    if (!target) return;

    const auto& roots = GameRoot::Instance()->map;
    const auto root = roots.find("Camera");
    if (root == roots.end() || !root->second) throw Error("GameRoot has no root \"Camera\"");
    const Ref<Camera> camera = root->second->go->GetComponentBelow<Camera>();
    const Vector2 viewport = camera->WorldToViewport(target->GetTransform().Position());
    // Viewport coordinates run from 0 to 1, and the anchor is central, hence the half. On a 1920
    // by 1080 panel, (0.75, 0.5) gives (480, 0).
    GetLayoutRect().SetAnchoredPosition((viewport - 0.5f) *
                                        UIRoot::Instance->TrBgPanel->GetLayoutRect().Size());
}

}  // namespace tarn
