/*
 * Turns logged failures into JSON reports and posts them. The two StartReport methods set the
 * switch and add a LogRelay, whose test runs on the logging thread and whose handler, Send, runs
 * later on the main thread.
 */
#include "tools/diagnostics/bug_reporter.h"

#include "engine/base/application.h"
#include "engine/base/strings.h"
#include "platform/wx_tool.h"
#include "startup/my_tool/posts.h"
#include "tools/diagnostics/crash_report.h"

namespace tarn {
namespace {

// JSON string content in printable ASCII alone.
std::string AsciiEscaped(std::string_view text) {
    std::string escaped;
    const auto addUnit = [&](std::uint32_t unit) { escaped += fmt::format("\\u{:04X}", unit); };
    for (const char32_t character : DecodeUtf8(text)) {
        // Only the backslash is added here; the character itself follows through the printable
        // branch.
        if (character == '"' || character == '\\') escaped += '\\';
        if (character >= ' ' && character <= '~') {
            escaped += static_cast<char>(character);
        } else if (character <= 0xFFFF) {
            addUnit(character);
        } else {
            // JSON writes characters beyond 0xFFFF as a surrogate pair: U+1F600 gives D83D and
            // DE00. The low half needs no subtraction, since 0x10000 has no bits in the lowest
            // ten.
            addUnit(0xD800 + ((character - 0x10000) >> 10));
            addUnit(0xDC00 + (character & 0x3FF));
        }
    }
    return escaped;
}

std::string ClientErrorReport(const LogEntry& entry) {
    const std::string text = fmt::format("【提示】\n={0}=\n【设备】{1}\n{2}\n{3}\n【其他】{4}",
                                         entry.type == LogType::Error ? "Error" : "Exception",
                                         WXTool::Prefs_Get_String("DeviceInfo", "空"), entry.message,
                                         entry.stackTrace, WXTool::Prefs_Get_String("OtherInfo_Hot", "空"));
    return "{\"content\":\"" + AsciiEscaped(text) + "\"}";
}

void Send(const std::string& url, const LogEntry& entry) {
    try {
        MyTool::SendHttpPost_Head(url, AsBytes(ClientErrorReport(entry)));
    } catch (const std::exception&) {
        // Logging this would have it reported in turn, without end.
    }
}

}  // namespace

void BugReporter::StartReport_Server(const std::string& isNeed, const std::string& url) {
    isNeedReport = isNeed == "1";
    // An address ending in "bridge/account.do" becomes one ending in "bridge/client/error/push".
    if (isNeedReport) StartLogMsg(ReplaceAll(url, "account.do", "client/error/push"));
}

void BugReporter::StartReport(const std::string& isNeed, const std::string& url, const std::string& keyWord) {
    isNeedReport = isNeed == "1";
    if (!isNeedReport) return;
    CrashReport::Settings().WebHookUrl = url;
    CrashReport::Settings().keyWord = keyWord;
    StartLogMsg("");
}

void BugReporter::StartLogMsg(const std::string& url) {
    const Platform platform = App().platform;
    if (platform != Platform::Android && platform != Platform::IPhone && platform != Platform::Windows)
        return;
    // The relay's listener keeps the relay's own address, so the relay is built in place in a
    // list, which never moves its elements. The switch is read for each entry as it is logged:
    // turning it off silences every hook without removing any, though entries already accepted are
    // still sent.
    hooks_.emplace_back([this](const LogEntry& entry) { return IsFailure(entry.type) && isNeedReport; },
                        [url](const LogEntry& entry) { Send(url, entry); });
}

}  // namespace tarn
