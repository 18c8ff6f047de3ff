#include "startup/my_tool/posts.h"

#include "core/registry/game_main.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/host/review_service.h"
#include "engine/web/web_request.h"
#include "platform/sdk/sdk_interface.h"
#include "platform/translation_client.h"
#include "platform/wx_tool.h"
#include "startup/launch/game_root.h"
#include "startup/my_tool/state.h"

namespace tarn::MyTool {
namespace {

constexpr const char* kJsonType = "application/json";
// Dates and numbers are written this way on every device.
constexpr std::string_view kCulture = "en-US";

// None unless the answer is a success that names its token.
std::optional<std::string> PurchaseTokenOf(const std::string& answer) {
    try {
        const Json json = Json::Parse(answer);
        if (json["message"] == Json("success")) return json["purchaseToken"].AsString();
    } catch (const Error&) {
        // Any other answer leaves the purchase owned.
    }
    return std::nullopt;
}

Task Consume(std::shared_ptr<WebRequest> request) {
    request->Send();
    co_await request;
    if (!request->Succeeded()) co_return;
    if (const auto token = PurchaseTokenOf(request->Text())) {
        SDK::SDKInterface::Instance().SDKCall("SDK_PAY_CONSUME", *token);
    }
}

Task RunReviewFlow() {
    std::shared_ptr<ReviewStep> step = Reviews().Request();
    co_await step;
    if (step->Succeeded()) {
        step = Reviews().Launch(step->reviewInfo);
        co_await step;
    }
    if (!step->Succeeded()) Log::Info("requestFlowOperation Error:{}", step->ErrorText());
}

}  // namespace

void SendActionPointOption(int optionType, const std::string& msg) {
    if (!GameRoot::IsSDK()) return;
    const std::string param = fmt::format("【设备】={}\n【其他】={}\n【系统语言】={}\n【额外】={}",
                                          WXTool::Prefs_Get_String("DeviceInfo", "空"),
                                          WXTool::Prefs_Get_String("OtherInfo_Hot", "空"), kCulture, msg);
    SendHttpPost(ReplaceAll(url_online(), "account.do", "actionPointOption.do"),
                 {{"platName", plat()}, {"optionType", std::to_string(optionType)}, {"param", param}}, false);
}

void SendHttpPost(const std::string& url, const FormFields& pairs, bool isJosn) {
    if (url.empty()) return;
    const auto request = WebRequest::PostForm(url, pairs);
    if (isJosn) request->SetHeader("Content-Type", kJsonType);
    request->Send();
}

void SendHttpPost_Head(const std::string& url, ByteView postBytes) {
    if (!url.empty()) WebRequest::Post(url, postBytes, kJsonType)->Send();
}

void UploadToServer(const std::string& url, const std::string& msg) {
    SendHttpPost_Head(url, AsBytes(msg));
}

void ConsumeOwnedPurchase(const std::string& url, Bytes postBytes) {
    if (!url.empty()) GameRoot::Instance()->StartTask(Consume(WebRequest::Post(url, postBytes, kJsonType)));
}

void OpenReview() {
    GameMain::Instance()->StartTask(RunReviewFlow());
}

void SetTransMsg_YunShang(const std::string& id, const std::string& key) {
    API_Trans_YunShang::Instance().PROJECT_ID = id;
    API_Trans_YunShang::Instance().SECRET_KEY = key;
}

void GetTransMsg_YunShang(const std::string& source, const std::string& sourceLanguage,
                          const std::string& targetLanguage, ActionOf<std::string> callback) {
    API_Trans_YunShang::Instance().Translate_async(source, sourceLanguage, targetLanguage,
                                                   std::move(callback));
}

}  // namespace tarn::MyTool
