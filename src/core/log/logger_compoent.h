#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <string>

#include "core/log/log_color.h"
#include "core/registry/markers.h"
#include "engine/base/object.h"

namespace tarn {

// Where Logger's plain and error lines go once the registry has started. Log is only entered under the
// logger's lock.
class ILoggerCompoent : public Object, public TFW::IComponent {
public:
    // By LogColor.
    static constexpr std::array<std::string_view, 20> color = {
        "#00ffffff", "#000000ff", "#0000ffff", "#a52a2aff", "#0000a0ff", "#ff00ffff", "#008000ff",
        "#808080ff", "#add8e6ff", "#00ff00ff", "#800000ff", "#000080ff", "#808000ff", "#ffa500ff",
        "#800080ff", "#ff0000ff", "#c0c0c0ff", "#008080ff", "#ffffffff", "#ffff00ff"};

    virtual LogMode Mode() const = 0;
    virtual void SetMode(LogMode mode) = 0;
    virtual void Log(const std::string& message, bool isErrod) = 0;
    virtual void Log(const std::string& message, LogColor logColor, bool isErrod) = 0;
};

// DEBUG writes to the engine log, None keeps the latest lines instead, and PrintOnGUI does both.
class LoggerCompoent final : public ILoggerCompoent {
public:
    static constexpr size_t showLine = 40;

    LogMode Mode() const override { return _mode; }
    void SetMode(LogMode mode) override { _mode = mode; }
    void Log(const std::string& message, bool isErrod) override { Write(message, message, isErrod); }
    void Log(const std::string& message, LogColor logColor, bool isErrod) override {
        Write(message, WrapInColor(message, logColor), isErrod);
    }

    // Oldest first; at most showLine + 1.
    const std::deque<std::string>& Lines() const { return mLines; }

private:
    void Write(const std::string& plain, const std::string& wrapped, bool isError);

    std::atomic<LogMode> _mode = LogMode::DEBUG;
    std::deque<std::string> mLines;
};

}  // namespace tarn
