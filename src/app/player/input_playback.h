#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "app/player/input_file.h"
#include "engine/base/log.h"

namespace tarn {

// Plays an input file through the real input path and quits after its last step.
class InputPlayback {
public:
    explicit InputPlayback(std::vector<InputStep> steps);

    // Between two frames.
    void Advance();
    // At the end of the run: a step that has not been met is logged and makes the exit status 1.
    void Finish();

private:
    // False while the step has to wait.
    bool Try(const InputStep& step);
    bool TryClick(const std::string& path, MouseButton button);
    bool HasLogged(const std::string& text);
    void Hear(const LogEntry& entry);

    const std::vector<InputStep> steps_;
    size_t next_ = 0;
    double gameStart_ = 0, realStart_;
    std::optional<Vector2> lastCenter_;

    std::mutex mutex_;
    std::map<std::string, size_t> unclaimed_;  // by awaited text, the lines with it that no step has taken
    LogListener listener_{[this](const LogEntry& entry) { Hear(entry); }};
};

}  // namespace tarn
