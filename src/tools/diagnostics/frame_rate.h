#pragma once

#include <string>

#include "engine/debug_gui/debug_gui.h"

namespace tarn {

// The frames per second of real time, counted over half-second spans.
class FpsTool final : public DebugGuiComponent {
public:
    static constexpr double TimeTick = 0.5;

    // What it does when it starts and in every frame, with the real time.
    void BeginSpan(double now);
    void CountFrame(double now);
    std::string Text() const;

private:
    static constexpr Rect _rect{10, 10, 200, 50};

    void OnStart() override;
    void OnFrame() override;
    void OnDebugGui() override;

    int _frameIndex = 0, _fps = 0;
    double _lastTime = 0;
};

// A smoothed frame time and the rate that goes with it, in the top left corner.
class FPSDisplay final : public DebugGuiComponent {
public:
    std::string Text() const;

private:
    void OnFrame() override;
    void OnDebugGui() override;

    float deltaTime = 0;
};

}  // namespace tarn
