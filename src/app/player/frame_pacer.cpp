#include "app/player/frame_pacer.h"

#include <thread>

#include "engine/base/application.h"
#include "engine/base/time.h"

namespace tarn {
namespace {

// A longer frame (a stall, a debugger) counts as this long, so that the game does not leap.
constexpr double kLongestFrame = 1.0 / 3;

}  // namespace

double FramePacer::Next() {
    if (fixedFps_) {
        // Frames that draw nothing are so quick that seconds of game time could pass before another thread
        // has read one file.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 1.0 / *fixedFps_;
    }

    const double interval = App().targetFrameRate > 0 ? 1.0 / App().targetFrameRate : 0;
    due_ = std::max(due_ + interval, Time::Real());
    std::this_thread::sleep_for(std::chrono::duration<double>(due_ - Time::Real()));

    const double now = Time::Real();
    const double length = now - lastFrame_.value_or(now - interval);
    lastFrame_ = now;
    return std::min(length, kLongestFrame);
}

}  // namespace tarn
