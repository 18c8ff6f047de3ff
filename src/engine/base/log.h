#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace tarn {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;
};

// The engine log. Any thread may write; lines go wherever a LogListener takes them.
namespace Log {

void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

// Log::Info(text) takes a text as it stands, Log::Info("{} of {}", a, b) formats one.
struct Writer {
    LogType type;

    void operator()(std::string_view message) const { Write(type, message); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Write(type, fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
};

inline constexpr Writer Info{LogType::Log};
inline constexpr Writer Warning{LogType::Warning};
inline constexpr Writer Error{LogType::Error};

// Logs the exception being handled, with the type Exception. Only inside a catch block.
void CurrentException();

}  // namespace Log

// Hears every line for as long as it lives. It is called on the thread that logs, one line at a time.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void Log::Write(LogType, std::string_view, std::string_view);
    std::function<void(const LogEntry&)> callback_;
};

// Runs one callback so that its failure is logged and harms no other.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace tarn
