#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarn::SDK {

enum class InterOpSendCommand : std::uint8_t {
    SDK_Init = 1,
    SDK_Login,
    SDK_Logout,
    SDK_Pay,
    SDK_IsRatingReview,
    SDK_ShowRating,
    IsMain = 101,
    GetAppVersion,
    GetUri,
};

enum class InterOpReceiveCommand : std::uint8_t {
    SDKCallback_Init = 1,
    SDKCallback_Login,
    SDKCallback_Logout,
    SDKCallback_Pay,
    SDKCallback_IsRatingReview,
    SDKCallback_ShowRating,
    SDKCallback_ClickPush,
};

}  // namespace tarn::SDK

// The bridge to the Universal Windows Platform host's native library "InterOp", which exports
//
//   extern "C" MessageOpData InitForHost(MessageOpData hostToGame);
//
// The library is looked for at the first use.
namespace tarn::InterOp {

// One message in either direction. Texts are UTF-8 and may be null. An answer belongs to whoever gave it, and
// lasts until the next message on the same thread.
using MessageOpData = const char* (*)(int messageID, const char* message);

// It is called on whichever thread the host speaks from.
using Handler = std::function<std::optional<std::string>(int messageID, const std::string& message)>;

// Main thread only. Without the library a message is answered with a warning and none.
void Init(Handler handler);
std::optional<std::string> SendMessageToNative(int messageID, const std::string& message);

// What the host calls. Any thread.
const char* Fun_CallBack(int messageID, const char* message);

}  // namespace tarn::InterOp
