#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween_sequence.h"

namespace tarn {
class LayoutRect;
class Transform;
}  // namespace tarn

// Starts tweens. `target` is the object whose destruction ends the tween, and may be null; the lambdas
// given with it can therefore capture it safely. T is float, Vector2, Vector3 or Color.
namespace tarn::Tweens {

// Calls `show` at each step with the eased progress, from 0 to 1.
Tween& Over(Object* target, float duration, ActionOf<float> show);

template <class T>
Tween& To(Object* target, Delegate<std::type_identity_t<T>()> getter,
          ActionOf<std::type_identity_t<T>> setter, T to, float duration) {
    return Over(target, duration, [=, from = std::optional<T>()](float progress) mutable {
        if (!from) from = getter();
        setter(progress == 1 ? to : Interpolate(*from, to, progress));
    });
}

template <class T>
Tween& Between(Object* target, T from, T to, float duration, ActionOf<std::type_identity_t<T>> setter) {
    return To<T>(
        target, [from] { return from; }, std::move(setter), to, duration);
}

// Through a getter and a setter of the target: Property(group, &Group::Alpha, &Group::SetAlpha, 1.0f, 0.3f).
template <class Target, class Getter, class Setter, class T>
Tween& Property(Target& target, Getter getter, Setter setter, T to, float duration) {
    return To<T>(&target, {&target, getter}, {&target, setter}, to, duration);
}

TweenSequence& Sequence(Object* target = nullptr);
// Stops every tween that has this target.
void StopAll(const Object& target);

Tween& Move(Transform& transform, Vector3 position, float duration);
Tween& MoveLocal(Transform& transform, Vector3 position, float duration);
// Leaves the other two coordinates to others.
Tween& MoveLocalY(Transform& transform, float y, float duration);
Tween& MoveAnchored(LayoutRect& rect, Vector2 position, float duration);
Tween& Scale(Transform& transform, Vector3 scale, float duration);
// Turns it by the shortest way until it faces a point of the world.
Tween& LookAt(Transform& transform, Vector3 point, float duration);
// To a point of the world in `jumps` arcs of this height, at an even pace.
Tween& Jump(Transform& transform, Vector3 position, float height, int jumps, float duration);

// Along a Catmull-Rom curve from where it stands through the waypoints, the eased progress being the share of
// the curve's length. With `lookAhead` it faces the point that much of the length further on.
Tween& FollowPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                  std::optional<float> lookAhead = {}, int subdivisions = 10);

}  // namespace tarn::Tweens
