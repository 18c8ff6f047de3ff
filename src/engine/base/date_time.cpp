/*
 * Converts between ticks, Unix time, the system clock and text. Ticks count from the year 1 and
 * Unix time from 1970, so the conversions add or subtract one constant, kUnixEpoch. Parse goes
 * through Unix seconds, and Format splits the ticks into a day number and a time of day.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

namespace tarn {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

// Days from 1 January of the year 1 to 1 January 1970.
constexpr std::int64_t kUnixEpochDays = 719'162;
constexpr std::int64_t kUnixEpoch = kUnixEpochDays * DateTime::kTicksPerDay;
constexpr std::int64_t kLastUnixSecond = 253'402'300'799;  // the end of the year 9999

}  // namespace

DateTime DateTime::UtcNow() {
    return {kUnixEpoch +
            chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch()).count()};
}

// Shifts UTC by the zone's offset at this very moment, daylight saving included. The result keeps
// no trace of the shift, so UnixMilliseconds() of it is off by that offset: by 7,200,000 in a zone
// two hours ahead.
DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    const std::time_t seconds = utc.UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {utc.ticks + local.tm_gmtoff * kTicksPerSecond};
}

// Seconds outside the years 1 to 9999 become the nearest end of that range. Clamping comes before
// the multiplication, which then cannot overflow.
DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return {kUnixEpoch +
            std::clamp(seconds, -kUnixEpoch / kTicksPerSecond, kLastUnixSecond) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    unsigned month, day, year, hour, minute, second;
    char half = 0;
    const int fields = std::sscanf(std::string(text).c_str(), "%2u/%2u/%4u %2u:%2u:%2u %c", &month, &day,
                                   &year, &hour, &minute, &second, &half);
    // The count is tested first, since fields that were not read are left unset. Six are enough:
    // without AM or PM the hour counts from 0 to 23.
    if (fields < 6 || year < 1 || year > 9999 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    // Refuses days that the month does not have, such as 2/30.
    if (!date.ok()) return std::nullopt;

    // 12 AM becomes 0 and 12 PM stays 12, as 12 % 12 is 0; 3 PM becomes 15.
    if (half) hour = hour % 12 + (half == 'P' ? 12 : 0);
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count();
    return FromUnixSeconds(days * 86'400 + hour * 3600 + minute * 60 + second);
}

// Division rounds towards zero, so moments less than a millisecond before 1970 also give 0.
std::int64_t DateTime::UnixMilliseconds() const {
    return (ticks - kUnixEpoch) / kTicksPerMillisecond;
}

std::string DateTime::Format(std::string_view pattern) const {
    const chrono::year_month_day date{chrono::sys_days(chrono::days(ticks / kTicksPerDay - kUnixEpochDays))};
    const std::int64_t second = ticks % kTicksPerDay / kTicksPerSecond, hour = second / 3600;
    // The clock hour runs from 1 to 12: hour 0 gives 11 % 12 + 1 = 12, and hour 15 gives 26 % 12 +
    // 1 = 3.
    const std::int64_t month = unsigned(date.month()), day = unsigned(date.day()),
                       clockHour = (hour + 11) % 12 + 1;
    // The first match wins, so a longer field must come before its own beginning: with M before
    // MM, "MM" would be read as two single months.
    const std::pair<std::string_view, std::int64_t> numbers[] = {
        {"yyyy", int(date.year())},
        {"MM", month},
        {"M", month},
        {"dd", day},
        {"d", day},
        {"HH", hour},
        {"hh", clockHour},
        {"h", clockHour},
        {"mm", second / 60 % 60},
        {"ss", second % 60},
        {"fff", ticks / kTicksPerMillisecond % 1000}};

    std::string text;
    while (!pattern.empty()) {
        const auto* number =
            std::ranges::find_if(numbers, [&](auto& n) { return pattern.starts_with(n.first); });
        if (number != std::end(numbers)) {
            // The field's length is the least width: July is "07" for MM and "7" for M, while
            // December is "12" for both.
            text += fmt::format("{:0{}}", number->second, number->first.size());
            // A backslash goes together with the character after it, so that one is not read as a
            // field. At the very end of the pattern a backslash is copied.
            pattern.remove_prefix(number->first.size());
        } else if (pattern.size() > 1 && pattern.front() == '\\') {
            text += pattern[1];
            pattern.remove_prefix(2);
        } else if (pattern.starts_with("tt")) {
            text += hour < 12 ? "AM" : "PM";
            pattern.remove_prefix(2);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace tarn
