#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/base/delegate.h"
#include "engine/web/url.h"

namespace tarn::SDK {

// The action points that mark the steps of start-up.
enum class OptionType {
    StartGame = 1,
    LogoEnd,
    CheckVersion_Start,
    CheckVersion_End,
    Download_Start,
    GetConfig,
    Download_End,
    Login,
};

}  // namespace tarn::SDK

// Requests that are sent and left to finish on their own. One that fails is lost; an empty address sends
// none.
namespace tarn::MyTool {

// Dropped unless the SDK switch is on and the bridge row is known.
void SendActionPointOption(int optionType, const std::string& msg);
inline void SendActionPointOption(SDK::OptionType optionType, const std::string& msg = {}) {
    SendActionPointOption(static_cast<int>(optionType), msg);
}

// The body is a form, also when `isJosn` labels it as JSON.
void SendHttpPost(const std::string& url, const FormFields& pairs, bool isJosn);
// The bytes as they are, labelled as JSON.
void SendHttpPost_Head(const std::string& url, ByteView postBytes);
void UploadToServer(const std::string& url, const std::string& msg);

// Posts a purchase, and has the SDK consume it when the server answers "success".
void ConsumeOwnedPurchase(const std::string& url, Bytes postBytes);
void OpenReview();

// The credentials of the cloud translation service, and a request to it.
void SetTransMsg_YunShang(const std::string& id, const std::string& key);
void GetTransMsg_YunShang(const std::string& source, const std::string& sourceLanguage,
                          const std::string& targetLanguage, ActionOf<std::string> callback);

}  // namespace tarn::MyTool
