#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "core/log/log_color.h"
#include "engine/base/log.h"
#include "engine/reflect/value.h"

namespace tarn {

class ILoggerCompoent;

// The configuration's switch that silences the Logger. Any thread may ask.
class LogSwitch {
public:
    virtual ~LogSwitch() = default;
    virtual bool EnableLog() const = 0;
};

// The front end for developer messages. Any thread. Its arguments are anything that a Value can hold, after
// an optional colour: Logger::Log(LogColor::red, "hp", 3) writes "Logger -> hp, 3" in red.
namespace Logger {

// `level` is Log, Warning or Error.
void Write(LogType level, LogColor color, std::span<const Value> objs);

template <class T>
Value Argument(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        return static_cast<std::int64_t>(value);
    } else {
        return Value(value);
    }
}

struct Entry {
    LogType level;

    template <class... Args>
    void operator()(LogColor color, const Args&... objs) const {
        Write(level, color, std::array<Value, sizeof...(Args)>{Argument(objs)...});
    }
    template <class... Args>
    void operator()(const Args&... objs) const {
        (*this)(LogColor::white, objs...);
    }
};

inline constexpr Entry Log{LogType::Log};
inline constexpr Entry LogWarning{LogType::Warning};
inline constexpr Entry LogError{LogType::Error};

// Fills {0}, {1}, ... and writes the result without prefix or colour.
void LogFormat(std::string_view format, std::span<const Value> args);
// Logs the milliseconds since the last ResetTimer or Timer.
void Timer(int step);
void ResetTimer();

// Of the registered sink, when there is one.
void SetLogMode(LogMode mode);
// For the registry. Lines go straight to the engine log before this, and once the sink is gone.
void UseSink(std::weak_ptr<ILoggerCompoent> sink);

}  // namespace Logger
}  // namespace tarn
