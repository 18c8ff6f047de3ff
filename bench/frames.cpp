/*
 * Steps the frame loop on a 60 Hz schedule until a condition holds.
 */
#include "frames.h"

#include <chrono>
#include <thread>

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"

namespace tarn {

void PlayAtSixtyUntil(const std::function<bool()>& done) {
    for (auto next = std::chrono::steady_clock::now(); !done(); Service<FrameLoop>().Step(1.0 / 60)) {
        // Counts from the last deadline, so a late frame shortens the next wait.
        std::this_thread::sleep_until(next += std::chrono::microseconds(1'000'000 / 60));
    }
}

}  // namespace tarn
