#include "app/player/log_printer.h"

#include <cstdio>

#include <unistd.h>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace tarn {
namespace {

constexpr std::string_view kOpen = "<color=", kClose = "</color>", kPlain = "\x1b[0m";

std::string Escape(Color color) {
    // White means "no colour" to the logger, and would vanish on a light terminal.
    if (color == Colors::kWhite) return std::string(kPlain);
    return fmt::format("\x1b[38;2;{};{};{}m", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                       RoundToInt(color.b * 255));
}

std::string RenderTags(std::string_view text, bool colored) {
    constexpr size_t kLongestTag = 20;
    std::string line;
    while (!text.empty()) {
        const size_t end = text.starts_with(kOpen) ? text.substr(0, kLongestTag).find('>') : text.npos;
        const auto color =
            end == text.npos ? std::nullopt : Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
        if (color) {
            if (colored) line += Escape(*color);
            text.remove_prefix(end + 1);
        } else if (text.starts_with(kClose)) {
            if (colored) line += kPlain;
            text.remove_prefix(kClose.size());
        } else {
            line += text.front();
            text.remove_prefix(1);
        }
    }
    return line;
}

}  // namespace

LogPrinter::LogPrinter() : isTerminal_(isatty(STDERR_FILENO)) {}

void LogPrinter::Print(const LogEntry& entry) {
    static constexpr const char* kLabels[] = {"[error] ", "[assert] ", "[warning] ", "", "[exception] "};
    if (entry.type == LogType::Exception) sawException_ = true;

    std::string line = kLabels[static_cast<int>(entry.type)] + RenderTags(entry.message, isTerminal_) + "\n";
    if (!entry.stackTrace.empty()) line += entry.stackTrace + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace tarn
