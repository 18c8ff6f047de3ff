/*
 * Keeps the frame clock, which moves only in Advance, so every reader within a frame sees the same
 * time. The clock is a service and starts from zero in each run, while Real reads the steady clock
 * directly.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>

#include "engine/base/services.h"

namespace tarn::Time {
namespace {

struct Clock {
    double now = 0, unscaledNow = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    std::int64_t frame = 0;
};

constexpr float kLargestScale = 100;
const auto processStart = std::chrono::steady_clock::now();

}  // namespace

float Delta() {
    return Service<Clock>().delta;
}

float UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}

double Now() {
    return Service<Clock>().now;
}

double UnscaledNow() {
    return Service<Clock>().unscaledNow;
}

std::int64_t FrameCount() {
    return Service<Clock>().frame;
}

float Scale() {
    return Service<Clock>().scale;
}

void SetScale(float scale) {
    // Negative and NaN scales fail the comparison and become 0, which halts scaled time.
    Service<Clock>().scale = scale > 0 ? std::min(scale, kLargestScale) : 0;
}

double Real() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

void Advance(double unscaledSeconds) {
    Clock& clock = Service<Clock>();
    ++clock.frame;
    clock.unscaledDelta = static_cast<float>(unscaledSeconds);
    // At scale 0.5, a frame of 0.02 s adds 0.01 to `now`. The totals add the doubles, not the
    // rounded float deltas.
    clock.delta = static_cast<float>(unscaledSeconds * clock.scale);
    clock.unscaledNow += unscaledSeconds;
    clock.now += unscaledSeconds * clock.scale;
}

}  // namespace tarn::Time
