#pragma once

#include "engine/scene/component.h"

namespace tarn {

class Clip;

// A component that moves on in the frame's animation phase, by scaled time, while it is enabled.
class Animated : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    // Fires the clip's events after the time `from`, up to and with `to`. Times count on through the rounds
    // of a looping clip, and a negative `from` takes in the events at its very start.
    void FireEvents(const Clip& clip, float from, float to);

private:
    friend class AnimationPhase;
    virtual void Advance(float seconds) = 0;
};

}  // namespace tarn
