/*
 * Builds the robot's JSON messages and posts them to the address in the shared settings. Each Send
 * function shapes one kind of message and ends in Post, which waits for the answer and throws on
 * failure. Text, link and markdown messages go by way of PostAndLog, while the card messages drop
 * the answer. Answers to be logged and request errors to be thrown pass through WithoutToken
 * first.
 */
#include "tools/diagnostics/crash_report.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/web/web_request.h"

namespace tarn::CrashReport {
namespace {

// A server or the transport may quote the address.
std::string WithoutToken(const std::string& text) {
    constexpr std::string_view kKey = "access_token=";
    const std::string& url = Settings().WebHookUrl;
    const size_t key = url.find(kKey);
    if (key == url.npos) return text;
    const size_t start = key + kKey.size();
    // The token ends at the next "&" or "#", or else at the end of the address:
    // "send?access_token=ab12&x=1" gives "ab12". If neither sign follows, the count is far too
    // large, and substr cuts it to what is left.
    const std::string token = url.substr(start, url.find_first_of("&#", start) - start);
    return token.empty() ? text : ReplaceAll(text, token, "***");
}

void PostAndLog(const Json& message) {
    // An answer without a body is logged as an empty line.
    Log::Info(WithoutToken(Post(message.Dump()).value_or("")));
}

// Signs, blanks and leading zeros would all be lost in a number.
Json AsNumber(const std::string& phoneNumber) {
    const std::optional<std::int64_t> number = ParseLong(phoneNumber);
    // The number must print back as exactly the text it came from: "0155" would come back as "155"
    // and is refused. A minus sign would survive that comparison, so negative numbers have a test
    // of their own.
    if (!number || *number < 0 || std::to_string(*number) != phoneNumber) {
        throw Error("The phone number \"{}\" cannot be sent as a number", phoneNumber);
    }
    return *number;
}

// Both forms of SendActionCard end here. One passes a single title and address, the other an array
// of buttons, and these members are added after the ones that the two forms share.
void PostActionCard(const std::string& title, const std::string& imageUrl, const std::string& texttitle,
                    const std::string& text, const std::string& btnOrientation,
                    const Json::Members& buttons) {
    Json::Members card = {
        {"title", Settings().keyWord + title},
        {"text", fmt::format("![screenshot]({}) \r\n ### {} \r\n {}", imageUrl, texttitle, text)},
        {"btnOrientation", btnOrientation}};
    card.insert(card.end(), buttons.begin(), buttons.end());
    Post(Json::Of({{"actionCard", card}, {"msgtype", "actionCard"}}).Dump());
}

}  // namespace

// Gives a reference to the one shared object, so callers change the settings by assigning through
// it. They are read anew for each message, and a change applies from the next one on.
RobotSettings& Settings() {
    return Service<RobotSettings>();
}

std::optional<std::string> Post(const std::optional<std::string>& data) {
    // Checked before a request is made, so that a forgotten setup shows up as a clear error.
    if (Settings().WebHookUrl.empty()) throw Error("WebHookUrl is not set");
    // Missing data is sent as an empty body.
    const auto request =
        WebRequest::Post(Settings().WebHookUrl, AsBytes(data.value_or("")), "application/json");
    request->SendAndWait();
    if (!request->Succeeded())
        throw Error("The robot request failed: {}", WithoutToken(request->ErrorText()));
    // An empty body becomes nullopt, so a caller can tell "no answer text" from a text without
    // comparing strings.
    return request->Body().empty() ? std::nullopt : std::optional(request->Text());
}

void SendText(const std::string& content, const std::vector<std::string>& phoneNumbers, bool isAtAll) {
    Json::Array numbers;
    // All numbers are converted before anything is posted, so a single bad one stops the whole
    // message.
    for (const std::string& phoneNumber : phoneNumbers) numbers.push_back(AsNumber(phoneNumber));
    PostAndLog(Json::Of({{"msgtype", "text"},
                         {"text", Json::Of({{"content", Settings().keyWord + content}})},
                         {"at", Json::Of({{"atMobiles", numbers}, {"isAtAll", isAtAll}})}}));
}

void SendLink(const std::string& title, const std::string& text, const std::string& imageUrl,
              const std::string& contentUrl) {
    const Json link = Json::Of({{"title", Settings().keyWord + title},
                                {"text", text},
                                {"picUrl", imageUrl},
                                {"messageUrl", contentUrl}});
    PostAndLog(Json::Of({{"msgtype", "link"}, {"link", link}}));
}

void SendMarkdown(const std::string& title, const std::string& text, const std::string& imageUrl,
                  const std::vector<std::string>& phoneNumbers, bool isAtAll) {
    // Unlike a link message, this one has no field for the picture, so the picture is written into
    // the markdown itself, followed by the author's link on a quoted line.
    const std::string body =
        fmt::format("{} ![screenshot]({})\n> [Velmar]({}) \n", text, imageUrl, Settings().authorUrl);
    const Json::Array joined(1, Join(phoneNumbers, ","));
    PostAndLog(Json::Of({{"msgtype", "markdown"},
                         {"markdown", Json::Of({{"title", Settings().keyWord + title}, {"text", body}})},
                         {"at", Json::Of({{"atMobiles", joined}, {"isAtAll", isAtAll}})}}));
}

void SendActionCard(const std::string& title, const std::string& imageUrl, const std::string& texttitle,
                    const std::string& text, const std::string& btnTitle, const std::string& buttonUrl,
                    const std::string& btnOrientation) {
    PostActionCard(title, imageUrl, texttitle, text, btnOrientation,
                   {{"singleTitle", btnTitle}, {"singleURL", buttonUrl}});
}

void SendActionCard(const std::string& title, const std::string& imageUrl, const std::string& texttitle,
                    const std::string& text, const std::string& buttonUrl1, const std::string& buttonUrl2,
                    const std::string& singleURL1, const std::string& singleURL2,
                    const std::string& btnOrientation) {
    const Json::Array buttons = {Json::Of({{"title", buttonUrl1}, {"actionURL", singleURL1}}),
                                 Json::Of({{"title", buttonUrl2}, {"actionURL", singleURL2}})};
    PostActionCard(title, imageUrl, texttitle, text, btnOrientation, {{"btns", buttons}});
}

void SendFeedCard(const std::string& title1, const std::string& messageUrl1, const std::string& imageUrl1,
                  const std::string& title2, const std::string& messageUrl2, const std::string& imageUrl2) {
    // The keyword goes before the first title only, which puts it into the message once.
    const Json::Array links = {
        Json::Of(
            {{"title", Settings().keyWord + title1}, {"messageURL", messageUrl1}, {"picURL", imageUrl1}}),
        Json::Of({{"title", title2}, {"messageURL", messageUrl2}, {"picURL", imageUrl2}})};
    Post(Json::Of({{"feedCard", Json::Of({{"links", links}})}, {"msgtype", "feedCard"}}).Dump());
}

}  // namespace tarn::CrashReport
