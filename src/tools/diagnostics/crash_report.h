#pragma once

#include <optional>
#include <string>
#include <vector>

// A client for the webhook of a group-chat robot. Every send blocks its thread for the round trip and throws
// when it fails. Any thread may send, once the main thread has filled in the settings.
namespace tarn::CrashReport {

struct RobotSettings {
    std::string WebHookUrl;            // ".../robot/send?access_token=...": a secret, so never to be logged
    std::string keyWord = "【提示】";  // goes before the first title or text of every message
    std::string authorUrl = "https://example.com/velmar";  // linked below every markdown message
};

RobotSettings& Settings();

// Gives the answer's body, if it has one.
std::optional<std::string> Post(const std::optional<std::string>& data);

// These three log the answer. The first writes its phone numbers as JSON numbers, and refuses any that
// cannot be written so.
void SendText(const std::string& content, const std::vector<std::string>& phoneNumbers, bool isAtAll);
void SendLink(const std::string& title, const std::string& text, const std::string& imageUrl,
              const std::string& contentUrl);
void SendMarkdown(const std::string& title, const std::string& text, const std::string& imageUrl,
                  const std::vector<std::string>& phoneNumbers, bool isAtAll);

void SendActionCard(const std::string& title, const std::string& imageUrl, const std::string& texttitle,
                    const std::string& text, const std::string& btnTitle, const std::string& buttonUrl,
                    const std::string& btnOrientation);
// With two buttons: `buttonUrl1` and `buttonUrl2` are their titles, the other two their addresses.
void SendActionCard(const std::string& title, const std::string& imageUrl, const std::string& texttitle,
                    const std::string& text, const std::string& buttonUrl1, const std::string& buttonUrl2,
                    const std::string& singleURL1, const std::string& singleURL2,
                    const std::string& btnOrientation);
void SendFeedCard(const std::string& title1, const std::string& messageUrl1, const std::string& imageUrl1,
                  const std::string& title2, const std::string& messageUrl2, const std::string& imageUrl2);

}  // namespace tarn::CrashReport
