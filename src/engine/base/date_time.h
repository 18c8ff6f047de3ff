#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

// A calendar date and time without a zone, as ticks of 100 ns since the start of the year 1.
struct DateTime {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    std::int64_t ticks = 0;

    static DateTime Now();  // local
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // Reads what ToString() writes.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t UnixMilliseconds() const;
    // Replaces yyyy, MM, M, dd, d, HH, hh, h, mm, ss, fff and tt; every other character stays, as does one
    // after a backslash.
    std::string Format(std::string_view pattern) const;
    std::string ToString() const { return Format("M/d/yyyy h:mm:ss tt"); }

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace tarn
