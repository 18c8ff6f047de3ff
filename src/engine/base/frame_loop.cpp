#include "engine/base/frame_loop.h"

#include "engine/base/time.h"

namespace tarn {
namespace {

// Time beyond this is dropped, so that slow fixed steps cannot make each frame longer than the last.
constexpr double kMostOwedFixedTime = 1.0 / 3;

}  // namespace

void FrameLoop::Step(double seconds) {
    Time::Advance(seconds);
    const auto run = [this](FramePhase first, FramePhase last) {
        for (auto i = static_cast<size_t>(first); i <= static_cast<size_t>(last); ++i)
            phases_[i].RaiseGuarded();
    };

    run(FramePhase::Input, FramePhase::Starts);
    owedFixedTime_ = std::min(owedFixedTime_ + Time::Delta(), kMostOwedFixedTime);
    for (; owedFixedTime_ >= Time::kFixedDelta; owedFixedTime_ -= Time::kFixedDelta) {
        run(FramePhase::FixedStep, FramePhase::Physics);
    }
    run(FramePhase::Frame, FramePhase::Destruction);
}

}  // namespace tarn
