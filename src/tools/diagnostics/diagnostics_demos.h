#pragma once

#include "engine/scene/component.h"

// What gives the diagnostics something to do in their sample scenes.
namespace tarn {

// L, W, A and E log a line, a warning, an assert and an error. T logs an error on a worker thread.
class LogKeys final : public Component {
private:
    void OnFrame() override;
};

// Aims the error reporter and the robot client at the start-up configuration's server. The keys 1 to 6 send
// the robot's six messages.
class ReportKeys final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;
};

// Up and Down double and halve the frame rate that the player aims for. Tab changes between the two displays,
// which share a corner.
class FrameRateKeys final : public Component {
private:
    void OnFrame() override;
};

}  // namespace tarn
