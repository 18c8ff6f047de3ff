#pragma once

#include <string>

namespace tarn {

// Saves the frames as they were presented, not as things stand once the end-of-frame tasks have run. Without
// a window nothing is presented, so it draws the screen itself at that point, and only when a picture is
// due. Make it after the window, through Service<FrameCapture>(). Main thread only.
class FrameCapture {
public:
    FrameCapture();

    // Without a window, each frame is drawn so that the last one can be saved.
    void KeepLastFrame() { keepsLast_ = true; }
    // False until a frame presented after the first call has been saved to `path`, or has failed to be.
    bool Take(const std::string& path);
    // The frame presented last, or the screen as it is now when none was.
    void SaveLast(const std::string& path);

private:
    void AtPresent();

    std::string asked_;
    bool saved_ = false, keepsLast_ = false;
};

}  // namespace tarn
