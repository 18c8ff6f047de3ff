#pragma once

#include <cstdint>

// Game time, in seconds. It moves only when a frame is stepped. Main thread only.
namespace tarn::Time {

inline constexpr float kFixedDelta = 0.02f;

// The scaled length of this frame.
float Delta();
float UnscaledDelta();
// The sums of those since the run began.
double Now();
double UnscaledNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// Real seconds since the process began, for measuring work. Any thread.
double Real();

// Begins a frame. Only the frame loop calls this.
void Advance(double unscaledSeconds);

}  // namespace tarn::Time
