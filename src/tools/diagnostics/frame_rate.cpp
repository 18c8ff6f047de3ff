/*
 * Measures the frame rate in two ways, by counting frames over spans of real time and by smoothing
 * the time of each frame, and draws the results as labels.
 */
#include "tools/diagnostics/frame_rate.h"

#include "engine/base/application.h"
#include "engine/base/time.h"

namespace tarn {

void FpsTool::BeginSpan(double now) {
    _lastTime = now;
    _frameIndex = 0;
}

void FpsTool::CountFrame(double now) {
    ++_frameIndex;
    if (now <= _lastTime + TimeTick) return;
    // Divides by the time that really passed, not by TimeTick: 31 frames in 0.52 seconds give
    // 59.6, cut to 59.
    _fps = static_cast<int>(_frameIndex / (now - _lastTime));
    BeginSpan(now);
}

std::string FpsTool::Text() const {
    return fmt::format("FPS:{}", _fps);
}

void FpsTool::OnStart() {
    BeginSpan(Time::Real());
}

void FpsTool::OnFrame() {
    CountFrame(Time::Real());
}

void FpsTool::OnDebugGui() {
    DebugGui::Label(_rect, Text(), {.fontSize = 40});
}

std::string FPSDisplay::Text() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest frame time, so one slow frame barely shows: at 16 ms,
    // a frame of 66 ms raises the value to 21 ms.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f;
}

void FPSDisplay::OnDebugGui() {
    const int height = Screen().height * 2 / 100;
    DebugGui::Label(Rect::FromCorners({0, 0}, {Screen().width, height}), Text(), {.fontSize = height});
}

}  // namespace tarn
