/*
 * Joins the arguments of a message into one line and sends it to the registered sink, or to the
 * engine log when there is none. The switch is asked before any text is made. One mutex guards the
 * sink and the calls to it, while the timer's start is an atomic of its own.
 */
#include "core/log/logger.h"

#include <atomic>
#include <mutex>

#include "core/log/logger_compoent.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"

namespace tarn::Logger {
namespace {

// Recursive, so that a sink that logs through here during its own call does not block its thread.
std::recursive_mutex _lockObj;
std::weak_ptr<ILoggerCompoent> registeredSink;
std::atomic<double> _timer = 0;

bool EnableLog() {
    const LogSwitch* logSwitch = Provided<LogSwitch>();
    return !logSwitch || logSwitch->EnableLog();
}

std::string ComposeLine(std::span<const Value> objs) {
    std::string line = "Logger -> ";
    for (const Value& obj : objs) {
        // The values "hp", none and 3 give "Logger -> hp,null, 3".
        line += obj.IsNone() ? ",null" : (&obj == objs.data() ? "" : ", ") + obj.ToString();
    }
    return line;
}

}  // namespace

void Write(LogType level, LogColor color, std::span<const Value> objs) {
    if (!EnableLog()) return;
    const std::string line = ComposeLine(objs);

    const std::lock_guard lock(_lockObj);
    const auto sink = registeredSink.lock();
    // Warnings pass the sink by and go to the engine log, coloured. The locked pointer keeps the
    // sink alive during the call.
    if (sink && level != LogType::Warning) return sink->Log(line, color, level == LogType::Error);
    tarn::Log::Write(level, WrapInColor(line, color));
}

void LogFormat(std::string_view format, std::span<const Value> args) {
    if (!EnableLog()) return;
    std::vector<std::string> texts;
    for (const Value& arg : args) texts.push_back(arg.ToString());
    tarn::Log::Info(FillSlots(format, texts));
}

void Timer(int step) {
    // While logging is off the start stays where it was, so the next step logged also covers the
    // silent ones.
    if (!EnableLog()) return;
    Log("--------------- Step ", step, ": ", (Time::Real() - _timer) * 1000, "ms");
    ResetTimer();
}

void ResetTimer() {
    _timer = Time::Real();
}

void SetLogMode(LogMode mode) {
    const std::lock_guard lock(_lockObj);
    // Without a sink the mode is dropped, not kept for a later one.
    if (const auto sink = registeredSink.lock()) sink->SetMode(mode);
}

void UseSink(std::weak_ptr<ILoggerCompoent> sink) {
    const std::lock_guard lock(_lockObj);
    registeredSink = std::move(sink);
}

}  // namespace tarn::Logger
