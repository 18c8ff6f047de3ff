/*
 * Sends text to a cloud service for translation as signed HTTPS posts. The constructor reads the
 * settings and builds postUrl once from the host, while the credentials are read anew for each
 * request. Translate_async prepares and signs a request; SendRequest then posts it and hands the
 * answer to the callback as unparsed text.
 */
#include "platform/translation_client.h"

#include "core/ui/ui_root.h"
#include "engine/assets/builtin_resources.h"
#include "engine/base/date_time.h"
#include "engine/base/digest.h"
#include "engine/base/json.h"
#include "engine/base/services.h"
#include "engine/web/web_request.h"

namespace tarn {

API_Trans_YunShang& API_Trans_YunShang::Instance() {
    return Service<API_Trans_YunShang>();
}

API_Trans_YunShang::API_Trans_YunShang() {
    if (const auto settings = BuiltinResources::Get<TextAsset>("Settings/Translation")) {
        const Json json = Json::Parse(settings->Text());
        endpointHost = json.StringOr("host");
        PROJECT_ID = json.StringOr("appId");
        SECRET_KEY = json.StringOr("secretKey");
    }
    if (!endpointHost.empty()) postUrl = fmt::format("https://{}{}", endpointHost, endpointUri);
}

void API_Trans_YunShang::Translate_async(const std::string& text, const std::string& sourceLanguage,
                                         const std::string& targetLanguage, ActionOf<std::string> callback) {
    // The body is dumped once, because the hash in the signature must cover the very bytes that
    // are sent.
    const std::string body =
        Json::Of({{"q", text}, {"source", sourceLanguage}, {"target", targetLanguage}}).Dump();
    const std::string timestamp = DateTime::UtcNow().Format(ISO8601DateFormatNoMS);
    // The timestamp signed here also goes out as the X-TimeStamp header, so both must come from
    // the same string. The path keeps its slashes and stays /api/v3/translate.
    const std::string toSign =
        fmt::format("POST\n{}\n{}\n{}\nX-AppId:{}\nX-TimeStamp:{}", endpointHost,
                    UrlEncode(endpointUri, true), GenerateSHA256Hash(body), PROJECT_ID, timestamp);
    if (const Ref<UIRoot> root = UIRoot::Instance) {
        root->StartTask(SendRequest(ToBytes(body), SignAndBase64Encode(toSign, SECRET_KEY), timestamp,
                                    std::move(callback)));
    }
}

Task API_Trans_YunShang::SendRequest(Bytes body, std::string signature, std::string timestamp,
                                     ActionOf<std::string> callback) {
    // The callback still runs when no host is set, so a caller that waits for it gets an answer.
    if (postUrl.empty()) {
        Log::Error("Nothing is translated, because the resource Settings/Translation names no host");
        callback("");
        co_return;
    }
    const auto request = WebRequest::Post(postUrl, body, "application/json");
    request->SetHeader("Accept", "application/json;charset=UTF-8");
    request->SetHeader("X-AppId", PROJECT_ID);
    request->SetHeader("X-TimeStamp", timestamp);
    request->SetHeader("Authorization", signature);
    request->Send();
    co_await request;
    callback(request->Text());
}

std::string API_Trans_YunShang::GenerateSHA256Hash(std::string_view text) {
    return Sha256(AsBytes(text));
}

std::string API_Trans_YunShang::SignAndBase64Encode(std::string_view data, std::string_view key) {
    return ToBase64(HmacSha256(AsBytes(key), AsBytes(data)));
}

// Characters outside the kept set are percent-encoded. The two sets differ only in the tilde: it
// stays as it is under 3986 and becomes %7E under 1738.
std::string API_Trans_YunShang::UrlEncode(int rfcNumber, std::string_view text, bool path) {
    std::string kept(rfcNumber == 1738 ? ValidUrlCharactersRFC1738 : ValidUrlCharacters);
    if (path) kept += ValidPathCharacters;
    return PercentEncode(text, kept);
}

}  // namespace tarn
