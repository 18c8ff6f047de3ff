#pragma once

#include <array>

#include "engine/base/event.h"

namespace tarn {

// The steps of a frame, in order. FixedStep and Physics repeat together, once for each fixed step due.
enum class FramePhase {
    Input,
    Completions,  // results of workers, requests and loads arrive
    Starts,
    FixedStep,
    Physics,
    Frame,
    Tasks,
    Tweens,
    Animation,
    LateFrame,
    Layout,
    Draw,
    Overlay,  // drawn over everything else
    Present,
    EndOfFrame,
    Destruction,
};

// Runs frames. A service joins a phase when it is made and stays for the run. Main thread only.
class FrameLoop {
public:
    void Add(FramePhase phase, Action step) { Phase(phase).AddListener(std::move(step)); }

    // One frame that stands for `seconds` of unscaled time. A step that throws is logged.
    void Step(double seconds);

private:
    Event<>& Phase(FramePhase phase) { return phases_[static_cast<size_t>(phase)]; }

    std::array<Event<>, static_cast<size_t>(FramePhase::Destruction) + 1> phases_;
    double owedFixedTime_ = 0;
};

}  // namespace tarn
