/*
 * Builds the whole of a log entry, from label to stack trace, as one string and writes it to
 * standard error. An exception is also remembered, which lets Play turn an otherwise good exit
 * status into 1.
 */
#include "app/player/log_printer.h"

#include <cstdio>

#include <unistd.h>

#include "engine/base/color_tags.h"
#include "engine/base/math.h"

namespace tarn {
namespace {

std::string Escape(std::optional<Color> color) {
    // White means "no colour" to the logger, and would vanish on a light terminal.
    if (!color || color == Colors::kWhite) return "\x1b[0m";
    // Components from 0 to 1 are scaled to 0 to 255: (1, 0.2, 0) gives "38;2;255;51;0".
    return fmt::format("\x1b[38;2;{};{};{}m", RoundToInt(color->r * 255), RoundToInt(color->g * 255),
                       RoundToInt(color->b * 255));
}

}  // namespace

LogPrinter::LogPrinter() : isTerminal_(isatty(STDERR_FILENO)) {}

void LogPrinter::Print(const LogEntry& entry) {
    // Indexed by the value of LogType, so the order must follow that enum.
    static constexpr const char* kLabels[] = {"[error] ", "[assert] ", "[warning] ", "", "[exception] "};
    if (entry.type == LogType::Exception) sawException_ = true;

    const std::string text =
        isTerminal_ ? ReplaceColorTags(entry.message, Escape) : WithoutColorTags(entry.message);
    std::string line = kLabels[static_cast<int>(entry.type)] + text + "\n";
    if (!entry.stackTrace.empty()) line += entry.stackTrace + "\n";
    // A single call keeps entries from different threads from mixing within a line.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace tarn
