/*
 * Two small trials that run from OnFrame: one poses an object from a legacy clip, the other logs a
 * vector sum.
 */
#include "tools/demos/models/model_trials.h"

#include "engine/animation/legacy_animation.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/reflect/value.h"

namespace tarn {

void AnimationStateContrl::OnFrame() {
    if (!Input::WasPressed(Key::Space)) return;
    constexpr std::string_view kClip = "xingjun1_hangmu";
    auto& animation = Require<LegacyAnimation>();
    ClipState& state = animation.State(kClip);
    state.enabled = true;
    animation.Play(kClip);
    // The rewind follows Play and precedes Sample, which applies the pose; only then is the clip
    // disabled.
    state.time = 0;
    animation.Sample();
    state.enabled = false;
}

void test::OnFrame() {
    constexpr Vector2 kPoint(0.3f, 0.2f), kCenter(0.5f, 0.5f), kScale(2, 2);
    const Vector2 drifted = (kPoint - kCenter) * Time::Delta() + kPoint;
    // At a delta of 0.02 the point becomes (0.296, 0.194), and (-0.408, -0.612) is logged.
    Log::Info(Value((glm::fract(drifted) - kCenter) * kScale).ToString());
}

}  // namespace tarn
