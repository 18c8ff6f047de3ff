#pragma once

#include <optional>

namespace tarn {

// Says how long each frame is, and holds the application's target frame rate.
class FramePacer {
public:
    explicit FramePacer(std::optional<int> fixedFps) : fixedFps_(fixedFps) {}

    // Waits until the next frame is due and gives its length in seconds. With a fixed rate it pauses 1 ms,
    // whatever the time.
    double Next();

private:
    std::optional<int> fixedFps_;
    std::optional<double> lastFrame_;
    double due_ = 0;
};

}  // namespace tarn
