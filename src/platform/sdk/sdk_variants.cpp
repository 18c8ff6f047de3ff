#include "platform/sdk/sdk_variants.h"

#include <map>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/host/activity.h"
#include "engine/host/device.h"
#include "platform/launch_settings.h"
#include "platform/sdk/inter_op.h"
#include "platform/sdk/sdk_callback.h"

namespace tarn::SDK {
namespace {

using Answer = std::optional<std::string>;
using Server = LaunchSettings::Server;

bool IsPreRelease() {
    return LaunchSettings::Current().ServerKind() == Server::Pre;
}

std::string WithPreSuffix(const std::string& name) {
    return IsPreRelease() ? name + "_pre" : name;
}

Answer AnswerUnknownKey(const std::string& key, const std::string& data) {
    Log::Error(" SDKCallWithRet 没有实现此类接口获取参数！ ： key:{} data:{} ", key, data);
    return "";
}

void LogActivityFailure(std::string_view method, const std::exception& failure) {
    Log::Error("Call method : {} [error] : {}", method, failure.what());
}

Answer TellHost(InterOpSendCommand command, const std::string& text = {}) {
    return InterOp::SendMessageToNative(static_cast<int>(command), text);
}

// Any thread.
Answer OnReceiveNativeMessage(int messageID, const std::string& message) {
    using enum InterOpReceiveCommand;
    static const std::map<InterOpReceiveCommand, std::string> kReplies = {
        {SDKCallback_Init, "SDK_INIT_RET~"},
        {SDKCallback_Login, "SDK_LOGIN_RET~"},
        {SDKCallback_Logout, "SDK_LOGOUT_RET~"},
        {SDKCallback_Pay, "SDK_PAY_RET~"},
        {SDKCallback_IsRatingReview, "SDK_UWP_ISRATINGREVIEW_RET~"},
        {SDKCallback_ShowRating, "SDK_UWP_SHOWRATING_RET~"},
        {SDKCallback_ClickPush, "SDK_UWP_CLICKPUSH_RET~"},
    };
    const auto reply = kReplies.find(static_cast<InterOpReceiveCommand>(messageID & 0xFF));
    if (reply != kReplies.end()) {
        SDKCallback::Deliver(reply->second + message);
    } else {
        Log::Error(" OnReceiveNativeMessage 没有实现此类接口！ ： key:{} data:{} ", messageID, message);
    }
    return "";
}

}  // namespace

void SDKInterfaceDefault::SDKCall(const std::string& key, const std::string&) {
    if (key == "SDK_EXIT") SDKCallback::Deliver("SDK_SHOW_LOCAL_EXIT~{}");
}

std::string SDKInterfaceDefault::Version() {
    switch (LaunchSettings::Current().ServerKind()) {
        case Server::Test:
            return "self_test";
        case Server::Pre:
            return "self_pre";
        case Server::Check:
            return "self_check";
        default:
            return "self_";
    }
}

std::string SDKInterfaceHarmony::Version() {
    return WithPreSuffix("harmony");
}

std::string SDKInterfaceIOS::Version() {
    return WithPreSuffix("ios");
}

std::string SDKInterfaceWeb::Version() {
    return WithPreSuffix("web");
}

SDKInterfaceAndroid::SDKInterfaceAndroid() : jo(CurrentActivity()) {}

void SDKInterfaceAndroid::SDKCall(const std::string& key, const std::string& data) {
    try {
        jo.Call("SDKCall", {key, data});
    } catch (const std::exception& failure) {
        LogActivityFailure("SDKCall", failure);
    }
}

Answer SDKInterfaceAndroid::SDKCallWithRet(const std::string& key, const std::string& data) {
    try {
        return jo.CallForText("SDKCallWithRet", {key, data});
    } catch (const std::exception& failure) {
        LogActivityFailure("SDKCallWithRet", failure);
        return std::nullopt;
    }
}

std::string SDKInterfaceAndroid::Version() {
    if (IsPreRelease()) return "android_pre";
    return "android_" + Required(SDKCallWithRet("channelName", ""), "The activity's \"channelName\"");
}

void SDKInterfaceSteam::SDKCall(const std::string& key, const std::string&) {
    const bool succeedsAtOnce = key == "SDK_INIT" || key == "SDK_LOGIN" || key == "SDK_LOGOUT";
    if (succeedsAtOnce && LaunchSettings::Current().IsSdkOn()) SDKCallback::Deliver(key + "_RET~1");
}

Answer SDKInterfaceSteam::SDKCallWithRet(const std::string& key, const std::string& data) {
    if (!LaunchSettings::Current().IsSdkOn() || key == "getSteamID") return "";
    return key == "phoneData" ? Device().Summary() : AnswerUnknownKey(key, data);
}

std::string SDKInterfaceSteam::Version() {
    return WithPreSuffix("steam");
}

SDKInterfaceUWP::SDKInterfaceUWP() {
    InterOp::Init(OnReceiveNativeMessage);
}

void SDKInterfaceUWP::SDKCall(const std::string& key, const std::string& data) {
    using enum InterOpSendCommand;
    struct Message {
        InterOpSendCommand command;
        bool carriesData;
    };
    static const std::map<std::string, Message> kMessages = {
        {"SDK_INIT", {SDK_Init, false}},
        {"SDK_LOGIN", {SDK_Login, false}},
        {"SDK_LOGOUT", {SDK_Logout, false}},
        {"SDK_PAY", {SDK_Pay, true}},
        {"SDK_UWP_ISRATINGREVIEW", {SDK_IsRatingReview, true}},
        {"SDK_UWP_SHOWRATING", {SDK_ShowRating, true}},
    };
    if (const auto found = kMessages.find(key); found != kMessages.end()) {
        TellHost(found->second.command, found->second.carriesData ? data : "");
        return;
    }
    // The data of this one key is a purchase token, which has no place in a log.
    Log::Error(" SDKCall 没有实现此类接口！ ： key:{} data:{} ", key, key == "SDK_PAY_CONSUME" ? "" : data);
}

Answer SDKInterfaceUWP::SDKCallWithRet(const std::string& key, const std::string& data) {
    if (key == "IsMain") return TellHost(InterOpSendCommand::IsMain);
    if (key == "GetAppVersion") return TellHost(InterOpSendCommand::GetAppVersion);
    if (key == "GetUri") return TellHost(InterOpSendCommand::GetUri);
    return AnswerUnknownKey(key, data);
}

std::string SDKInterfaceUWP::Version() {
    if (IsPreRelease()) return "uwp_pre";
    return Instance().SDKCallWithRet("IsMain", "") == "1" ? "uwp_main" : "uwp_backup";
}

std::string SDKInterfaceUWP::GetAPPVersion() {
    return SDKCallWithRet("GetAppVersion", "").value_or("");
}

}  // namespace tarn::SDK
