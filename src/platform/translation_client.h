#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/delegate.h"
#include "engine/base/task.h"

namespace tarn {

// The client of the cloud translation service. Its host is the member "host" of the built-in JSON resource
// "Settings/Translation"; a build may put the credentials there too, as "appId" and "secretKey", and the
// script may set them instead. Main thread only.
class API_Trans_YunShang {
public:
    static constexpr std::string_view endpointUri = "/api/v3/translate";
    static constexpr std::string_view ISO8601DateFormatNoMS = R"(yyyy-MM-dd\THH:mm:ss\Z)";
    static constexpr std::string_view ValidUrlCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~";
    static constexpr std::string_view ValidUrlCharactersRFC1738 =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    static constexpr std::string_view ValidPathCharacters = "/:'()!*[]";

    static API_Trans_YunShang& Instance();
    API_Trans_YunShang();

    // The callback gets the answer's body whatever its status, and empty text when none came. Without a UI
    // root nothing is sent or called.
    void Translate_async(const std::string& text, const std::string& sourceLanguage,
                         const std::string& targetLanguage, ActionOf<std::string> callback);
    Task SendRequest(Bytes body, std::string signature, std::string timestamp,
                     ActionOf<std::string> callback);

    static std::string GenerateSHA256Hash(std::string_view text);
    static std::string SignAndBase64Encode(std::string_view data, std::string_view key);
    static std::string UrlEncode(std::string_view text, bool path) { return UrlEncode(3986, text, path); }
    // By RFC 1738 for that number, and by RFC 3986 for any other.
    static std::string UrlEncode(int rfcNumber, std::string_view text, bool path);

    std::string PROJECT_ID;
    std::string SECRET_KEY;  // its text is the signing key, not the bytes that it encodes
    std::string endpointHost;
    std::string postUrl;
};

}  // namespace tarn
