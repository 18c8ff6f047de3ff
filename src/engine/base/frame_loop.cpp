#include "engine/base/frame_loop.h"

#include "engine/base/busy_mark.h"
#include "engine/base/time.h"

namespace tarn {
namespace {

// Time beyond this is dropped, so that slow fixed steps cannot make each frame longer than the last.
constexpr double kMostOwedFixedTime = 1.0 / 3;

// What a watcher is told of the main thread while it runs each phase.
constexpr const char* kPhaseNames[] = {
    "the frame's input",
    "the frame's arrivals of finished work",
    "the components' starts",
    "the fixed steps",
    "the physics step",
    "the frame calls",
    "the frame's tasks",
    "the tweens",
    "the animation",
    "the late frame calls",
    "the layout",
    "drawing",
    "drawing the overlay",
    "presenting the frame",
    "the end-of-frame tasks",
    "the destruction of objects",
};
static_assert(std::size(kPhaseNames) == static_cast<size_t>(FramePhase::Destruction) + 1);

}  // namespace

void FrameLoop::Step(double seconds) {
    Time::Advance(seconds);
    const auto run = [this](FramePhase first, FramePhase last) {
        for (auto i = static_cast<size_t>(first); i <= static_cast<size_t>(last); ++i) {
            const MainThread::Busy busy(kPhaseNames[i]);
            phases_[i].RaiseGuarded();
        }
    };

    run(FramePhase::Input, FramePhase::Starts);
    owedFixedTime_ = std::min(owedFixedTime_ + Time::Delta(), kMostOwedFixedTime);
    for (; owedFixedTime_ >= Time::kFixedDelta; owedFixedTime_ -= Time::kFixedDelta) {
        run(FramePhase::FixedStep, FramePhase::Physics);
    }
    run(FramePhase::Frame, FramePhase::Destruction);
}

}  // namespace tarn
