#include "tools/demos/movement/path_tween_test.h"

#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace tarn {

void PathTweenTest::OnFrame() {
    if (!Input::WasPressed(Key::Space)) return;
    Transform& transform = GetTransform();
    Tweens::StopAll(transform);  // an earlier run would pull it off the starting point
    transform.SetPosition({0, 0, -200});
    transform.SetEulerAngles({0, 0, 0});
    Tweens::FollowPath(transform, wpsList, time, lookAt).WithEase(ease);
}

}  // namespace tarn
