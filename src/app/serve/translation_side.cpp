/*
 * Checks signed translation requests and answers them from a fixed glossary. The call operator
 * first asks Refusal, which returns a reason or an empty string; a reason becomes a 401, and the
 * body is then not parsed. Otherwise the JSON question is read and its text run through the
 * glossary, and an Error on the way becomes a 400. The methods that serve a request are const and
 * read the account, and no other state outlives a call.
 */
#include "app/serve/translation_side.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include <fmt/core.h>

#include "engine/base/bytes.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

namespace chrono = std::chrono;

// Applies both ways, so a clock that runs ahead is tolerated as much as one behind. At 12:00:00 a
// stamp of 11:45:00 still passes, and 11:44:59 is stale.
constexpr auto kFreshness = chrono::minutes(15);

// Longer phrases first, so that a phrase is not taken apart by a word inside it.
constexpr std::pair<std::string_view, std::string_view> kGlossary[] = {
    {"今天风向不错", "the wind is fair today"},
    {"各位船长", "captains"},
    {"早上好", "Good morning"},
    {"各位", "everyone"},
    {"船长", "captain"},
    {"舰队", "fleet"},
    {"港口", "harbour"},
    {"起航", "set sail"},
    {"大捷", "a great victory"},
    {"，", ", "},
    {"！", "!"},
};

std::string Translate(std::string text, std::string_view source, std::string_view target) {
    // Each entry works on the result of those before it: "各位船长，早上好！" has its phrases replaced
    // first and its punctuation last, and ends as "captains, Good morning!".
    for (const auto& [chinese, english] : kGlossary) {
        if (source == "zh" && target == "en") text = ReplaceAll(text, chinese, english);
        if (source == "en" && target == "zh") text = ReplaceAll(text, english, chinese);
    }
    return text;
}

std::optional<chrono::sys_seconds> ReadTimestamp(const std::string& text) {
    unsigned year, month, day, hour, minute, second;
    char end = 0;
    // 20 is the length of "2024-05-06T07:08:09Z". The closing letter is the seventh conversion, so
    // a text that breaks the pattern earlier yields fewer than 7.
    if (text.size() != 20 ||
        std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &year, &month, &day, &hour, &minute, &second,
                    &end) != 7 ||
        end != 'Z') {
        return std::nullopt;
    }
    const chrono::year_month_day date{chrono::year(int(year)), chrono::month(month), chrono::day(day)};
    // The scan lets a month of 13, a 30 February or an hour of 24 through; they end here.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

// Takes as long whatever the first difference, so that the time of a refusal gives nothing away.
bool SameText(std::string_view a, std::string_view b) {
    // Unequal lengths count as a difference from the start, since the loop compares the common
    // part alone: "ab" would otherwise match "abc".
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) difference |= a[i] ^ b[i];
    return difference == 0;
}

HttpReply JsonReply(int status, Json body) {
    return {.status = status,
            .body = body.Dump(),
            .headers = {{"Content-Type", "application/json;charset=UTF-8"}}};
}

}  // namespace

TranslationSide TranslationSide::FromSettings(const std::string& json) {
    const Json settings = Json::Parse(json);
    Account account{settings["appId"].AsString(), settings["secretKey"].AsString()};
    if (account.appId.empty() || account.secretKey.empty())
        throw Error("The translation account is incomplete");
    return TranslationSide(std::move(account));
}

std::string TranslationSide::Refusal(const HttpRequest& request) const {
    if (request.method != "POST") return "only POST is answered";
    if (!SameText(request.Header("X-AppId"), account_.appId)) return "unknown application";
    const std::string timestamp = request.Header("X-TimeStamp");
    const auto signedAt = ReadTimestamp(timestamp);
    if (!signedAt) return "bad timestamp";
    const auto now = chrono::time_point_cast<chrono::seconds>(chrono::system_clock::now());
    if (*signedAt < now - kFreshness || *signedAt > now + kFreshness) return "stale timestamp";

    // The signer must build these six lines byte for byte, so the timestamp goes in as it was
    // sent, not formatted anew. The body enters through its digest, so a changed body needs a new
    // signature.
    const std::string toSign =
        fmt::format("POST\n{}\n{}\n{}\nX-AppId:{}\nX-TimeStamp:{}", request.Header("Host"), request.path,
                    Sha256(AsBytes(request.body)), account_.appId, timestamp);
    const std::string expected = ToBase64(HmacSha256(AsBytes(account_.secretKey), AsBytes(toSign)));
    return SameText(request.Header("Authorization"), expected) ? "" : "bad signature";
}

HttpReply TranslationSide::operator()(const HttpRequest& request) const {
    if (const std::string refusal = Refusal(request); !refusal.empty())
        return JsonReply(401, Json::Of({{"error", refusal}}));
    try {
        const Json question = Json::Parse(request.body);
        const std::string& text = question["q"].AsString();
        const std::string& source = question["source"].AsString();
        const std::string& target = question["target"].AsString();
        return JsonReply(200, Json::Of({{"source", source},
                                        {"target", target},
                                        {"translation", Translate(text, source, target)}}));
    } catch (const Error& error) {
        return JsonReply(400, Json::Of({{"error", error.what()}}));
    }
}

}  // namespace tarn
