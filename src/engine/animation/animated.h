#pragma once

#include <optional>

#include "engine/animation/pose.h"
#include "engine/base/event.h"

namespace tarn {

// Raised in each frame's animation phase, with the frame's scaled time.
Event<float>& AnimationSteps();

// A component that plays clips, in the animation phase, while it is enabled.
class Animated : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    Pose& GetPose();

    // Fires the clip's events after the time `from`, up to and with `to`. Times count on through the rounds
    // of a looping clip, and a negative `from` takes in the events at its very start.
    void FireEvents(const Clip& clip, float from, float to);

private:
    void Step(float seconds);
    virtual void Advance(float seconds) = 0;

    std::optional<Pose> pose_;
};

}  // namespace tarn
