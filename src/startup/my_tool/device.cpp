#include "startup/my_tool/device.h"

#include <ctime>
#include <random>

#include "engine/base/application.h"
#include "engine/base/digest.h"
#include "engine/host/device.h"
#include "engine/input/text_entry.h"
#include "platform/wx_tool.h"
#include "startup/my_tool/state.h"

namespace tarn::MyTool {
namespace {

std::time_t UnixSeconds(DateTime time) {
    return time.UnixMilliseconds() / 1000;
}

}  // namespace

std::string GetNetType() {
    switch (Device().NetworkReachability()) {
        case Reachability::None:
            return "null";
        case Reachability::CarrierData:
            return "5G";
        case Reachability::LocalNetwork:
            return "WIFI";
    }
    return {};
}

DateTime GetLocalDateTime(DateTime utc) {
    const std::time_t seconds = UnixSeconds(utc);
    std::tm local{};
    tzset();
    localtime_r(&seconds, &local);
    return {utc.ticks + local.tm_gmtoff * DateTime::kTicksPerSecond};
}

bool IsDayLight(DateTime local) {
    const std::time_t seconds = UnixSeconds(local);
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    calendar.tm_isdst = -1;  // mktime works it out
    std::mktime(&calendar);
    return calendar.tm_isdst > 0;
}

std::int64_t GetTimeStamp() {
    return (DateTime::UtcNow().UnixMilliseconds() + 500) / 1000;
}

void CopyBuffer_Set(const std::string& msg) {
    Clipboard::Set(msg);
}

std::string CopyBuffer_Get() {
    return Clipboard::Get();
}

void SetUserId() {
    if (!WXTool::Prefs_HasKey("userId")) {
        const std::string prefix = App().platform == Platform::IPhone ? "uios_" : "uar_";
        WXTool::Prefs_Set_String(
            "userId", prefix + EncryptMD5_32(std::to_string(GetTimeStamp()) + GenerateRandomCode(10)));
    }
    State().userId = WXTool::Prefs_Get_String("userId");
}

std::string GenerateRandomCode(int length) {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937_64 random(std::chrono::system_clock::now().time_since_epoch().count());
    std::uniform_int_distribution<size_t> pick(0, kCharacters.size() - 1);
    std::string code;
    while (std::ssize(code) < length) code += kCharacters[pick(random)];
    return code;
}

std::string EncryptMD5_32(std::string_view text) {
    return Md5(AsBytes(text));
}

}  // namespace tarn::MyTool
