/*
 * Builds the ready-made tweens, most of them as a function of eased progress given to Over. Each
 * new tween is handed to the TweenRunner at once, and the returned reference is there for setting
 * it up before its first step. Start values are read when the function is first called, not when
 * the tween is made, so after a delay or earlier steps of a sequence it sets out from where the
 * target then stands. Later runs reuse that start.
 */
#include "engine/tween/tweens.h"

#include "engine/base/services.h"
#include "engine/scene/layout_rect.h"
#include "engine/tween/spline_path.h"
#include "engine/tween/tween_runner.h"

namespace tarn::Tweens {
namespace {

class ProgressTween final : public Tween {
public:
    ProgressTween(Object* target, float duration, ActionOf<float> show)
        : Tween(target, duration), show_(std::move(show)) {}

private:
    // Progress gives 0 for a negative time, so "not begun" shows the start value.
    void Show(float time) override { show_(Progress(time)); }
    void LetGo() override { show_ = {}; }

    ActionOf<float> show_;
};

template <class T, class... Args>
T& Start(Args&&... args) {
    // The runner shares ownership, which keeps the returned reference valid after this local is
    // gone.
    const auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    Service<TweenRunner>().Add(tween);
    return *tween;
}

}  // namespace

Tween& Over(Object* target, float duration, ActionOf<float> show) {
    return Start<ProgressTween>(target, duration, std::move(show));
}

TweenSequence& Sequence(Object* target) {
    return Start<TweenSequence>(target);
}

void StopAll(const Object& target) {
    Service<TweenRunner>().StopAll(target);
}

Tween& Move(Transform& transform, Vector3 position, float duration) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween& MoveLocal(Transform& transform, Vector3 position, float duration) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Tween& MoveLocalY(Transform& transform, float y, float duration) {
    const Ref<Transform> moved = transform;
    const auto get = [moved] { return moved->LocalPosition().y; };
    const auto set = [moved](float value) {
        // Read afresh at every step; a position remembered from the start would undo what others
        // do to x and z meanwhile.
        const Vector3 position = moved->LocalPosition();
        moved->SetLocalPosition({position.x, value, position.z});
    };
    return To(&transform, get, set, y, duration);
}

Tween& MoveAnchored(LayoutRect& rect, Vector2 position, float duration) {
    return Property(rect, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, position,
                    duration);
}

Tween& Scale(Transform& transform, Vector3 scale, float duration) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Tween& LookAt(Transform& transform, Vector3 point, float duration) {
    struct Turn {
        Quaternion from, to;
    };
    const Ref<Transform> turned = transform;
    return Over(&transform, duration, [=, turn = std::optional<Turn>()](float progress) mutable {
        // Both rotations are fixed at the first step, so moving the transform or turning it by
        // other means does not change the course.
        if (!turn) {
            // Standing exactly on the point leaves no direction to face, and the present rotation
            // then serves as the goal too.
            const Vector3 direction = point - turned->Position();
            turn = {turned->Rotation(),
                    direction == Vector3(0) ? turned->Rotation() : FromForward(direction)};
        }
        turned->SetRotation(Slerp(turn->from, turn->to, progress));
    });
}

Tween& Jump(Transform& transform, Vector3 position, float height, int jumps, float duration) {
    const Ref<Transform> moved = transform;
    const auto show = [=, from = std::optional<Vector3>()](float progress) mutable {
        if (!from) from = moved->Position();
        // The position within the current jump, from 0 to 1; fewer than one jump counts as one.
        // The parabola 4 * arc * (1 - arc) is 0 at both ends and 1 in the middle. With 2 jumps of
        // height 3, progress 0.25 gives arc 0.5 and a lift of 3, and progress 1 lands on the goal.
        const float arc = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
        moved->SetPosition(Interpolate(*from, position, progress) + kUp * (4 * height * arc * (1 - arc)));
    };
    // Set here in place of the default OutQuad; a later WithEase still replaces it.
    return Over(&transform, duration, show).WithEase(Ease::Linear);
}

Tween& FollowPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                  std::optional<float> lookAhead, int subdivisions) {
    const Ref<Transform> moved = transform;
    return Over(&transform, duration, [=, path = std::optional<SplinePath>()](float progress) mutable {
        if (!path) {
            // The curve begins where the transform stands now. The waypoints are moved into the
            // path, which works because this happens only once. Without waypoints the path is a
            // single point and the transform stays in place.
            waypoints.insert(waypoints.begin(), moved->Position());
            path.emplace(std::move(waypoints), subdivisions);
        }
        moved->SetPosition(path->At(progress));
        if (!lookAhead) return;

        // Near the end there is nothing ahead, so it keeps the heading of the last stretch.
        const float span = Clamp(*lookAhead, 0.001f, 1.0f);
        // With a span of 0.1, progress 0.95 looks from 0.9 to 1 instead of past the end.
        const float behind = std::min(progress, 1 - span);
        const Vector3 heading = path->At(behind + span) - path->At(behind);
        // Where both samples coincide there is no direction, and the rotation is left as it was.
        if (heading != Vector3(0)) moved->SetRotation(FromForward(heading));
    });
}

}  // namespace tarn::Tweens
