/*
 * Drives clip players from one shared event per frame and delivers the events of the clips they
 * play. A component listens only while enabled; its Step calls the subclass's Advance, which hands
 * FireEvents the stretch of time it has covered.
 */
#include "engine/animation/animated.h"

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/reflect/type_registry.h"

namespace tarn {
namespace {

struct AnimationPhase {
    AnimationPhase() {
        // The callback captures `this`, so the object must stay where it was built.
        Service<FrameLoop>().Add(FramePhase::Animation, [this] { steps.RaiseGuarded(Time::Delta()); });
    }

    Event<float> steps;
};

bool IsDue(const ClipEvent& event, const Clip& clip, float from, float to) {
    const float time = Clamp(event.time, 0.0f, clip.length);
    if (!clip.loop || clip.length <= 0) return from < time && time <= to;
    // A frame that spans several rounds fires the event once.
    const float round = from < 0 ? 0 : std::floor((from - time) / clip.length) + 1;
    // With length 2, an event at 0.5 and a step from 1.8 to 2.6, `round` is 1, and the event is
    // due at 2.5.
    return time + round * clip.length <= to;
}

void Fire(const ClipEvent& event, SceneObject& object) {
    if (object.CallByName(event.method, event.argument)) return;
    bool received = false;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        const TypeInfo* type = component ? Types().TypeOf(*component) : nullptr;
        if (const MethodInfo* method = type ? type->FindMethod(event.method, 0) : nullptr) {
            // This fallback passes no arguments, so the event's `argument` is lost here.
            method->Invoke(component.Get(), {});
            received = true;
        }
    }
    if (!received) Log::Warning("Nothing on {} receives the clip event \"{}\"", object.Path(), event.method);
}

}  // namespace

Event<float>& AnimationSteps() {
    return Service<AnimationPhase>().steps;
}

void Animated::OnEnable() {
    AnimationSteps().AddListener({this, &Animated::Step});
}

void Animated::OnDisable() {
    AnimationSteps().RemoveListener({this, &Animated::Step});
}

void Animated::Step(float seconds) {
    if (IsRunning()) Advance(seconds);
}

Pose& Animated::GetPose() {
    return pose_ ? *pose_ : pose_.emplace(Owner());
}

void Animated::FireEvents(const Clip& clip, float from, float to) {
    // Copied, because a receiver may edit the clip's events.
    std::vector<ClipEvent> due;
    for (const ClipEvent& event : clip.events) {
        if (IsDue(event, clip, from, to)) due.push_back(event);
    }
    std::ranges::stable_sort(due, {}, &ClipEvent::time);
    for (const ClipEvent& event : due) {
        // Asked again before each event, because a receiver may disable this component, and the
        // remaining events must then not fire.
        if (IsRunning()) Guarded([&] { Fire(event, Owner()); });
    }
}

}  // namespace tarn
