#include "startup/launch/check_version.h"

#include "check_version.pb.h"
#include "core/codec/gated_reply.h"
#include "core/log/logger.h"
#include "engine/base/application.h"
#include "engine/web/web_request.h"
#include "platform/sdk/sdk_variants.h"
#include "startup/hot_update/notices.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/launch/game_root.h"
#include "startup/launch/launch.h"
#include "startup/my_tool/posts.h"

namespace tarn {
namespace {

constexpr int kQuestionId = 511, kAnswerId = 512;

std::string ClientName(SDK::SDKInterface& sdk) {
    if (dynamic_cast<SDK::SDKInterfaceSteam*>(&sdk)) return "Steam";
    if (dynamic_cast<SDK::SDKInterfaceUWP*>(&sdk))
        return sdk.SDKCallWithRet("IsMain", "") == "1" ? "UWP_Main" : "UWP_BackUp";
    return App().identifier;
}

}  // namespace

void CheckVersion::StartCheck() {
    const Launch::EditorServerType server = Launch::Instance()->ServerType;
    if (server == Launch::EditorServerType::Check) isExist = false;

    const bool hasSdk = !dynamic_cast<SDK::SDKInterfaceDefault*>(&SDK::SDKInterface::Instance());
    if (hasSdk && GameRoot::IsSDK() && server != Launch::EditorServerType::Pre) {
        CheckIOSVersion();
    } else {
        ResHotUpdate::Instance()->StartHotUpdate();
    }
}

void CheckVersion::CheckIOSVersion() {
    MyTool::SendActionPointOption(SDK::OptionType::CheckVersion_Start);
    Logger::Log(LogColor::red, "请求数据");

    SDK::SDKInterface& sdk = SDK::SDKInterface::Instance();
    Message::CheckVersionRq question;
    question.set_name(ClientName(sdk));
    question.set_version(sdk.GetAPPVersion());
    const std::string& url = Required(GameRoot::Instance()->configInfo, "configInfo").checkUrl;
    Logger::Log(fmt::format("CheckIOSVersion={}={}/{}", url, question.name(), question.version()));
    StartTask(SendHttpPost(url, ToBuffer(&question, kQuestionId)));
}

Task CheckVersion::SendHttpPost(std::string url, Bytes bytes) {
    const int limit = FrameLimit::Current();
    const auto backlog = std::make_shared<Backlog>();
    backlog->SetMark(Backlog::MarkFor(limit));
    const auto request = WebRequest::Post(url, bytes);
    // One post has one reply of one frame, so a longer reply is refused as soon as it is announced.
    const auto reply = std::make_shared<GatedReply>(limit, backlog, limit);
    request->SetReceiver(reply);
    request->Send();
    saveData.Clear();
    saveData.SetLimit(limit);
    heard_ = 0;

    // The reply is framed as it comes, once a frame, so that a long one never takes more than a frame and
    // some of memory.
    std::string error;
    for (bool done = false; !done;) {
        done = request->Poll();
        try {
            for (Bytes& piece : reply->Take()) {
                const auto size = std::ssize(piece);
                Http_Post_Receive_Handler(piece);
                backlog->Take(size);
                backlog->Keep(static_cast<std::int64_t>(saveData.PendingSize()));
            }
        } catch (const Error& malformed) {
            error = malformed.what();
            request->Abort();
            break;
        }
        request->Wake();
        if (reply->HasPending()) done = false;
        if (!done) co_await NextFrame();
    }
    if (error.empty()) error = request->ErrorText();
    // One post has one reply, so the rest of a frame will never come.
    if (error.empty() && (heard_ == 0 || saveData.PendingSize() > 0)) error = "the reply is cut short";
    saveData.Clear();

    if (error.empty()) {
        MyTool::SendActionPointOption(SDK::OptionType::CheckVersion_End, Value(isExist).ToString());
        ResHotUpdate::Instance()->StartHotUpdate();
    } else {
        Log::Error("The version check at {} failed: {}", url, error);
        co_await AwaitNotice(StartupText::NetworkError);
        CheckIOSVersion();
    }
}

void CheckVersion::Http_Post_Receive_Handler(ByteView bytes) {
    Logger::Log("- - - Http_Post_Receive_Handler");
    StickPackage(bytes, 0);
}

void CheckVersion::StickPackage(ByteView bytes, size_t offset) {
    saveData.Append(bytes.subspan(std::min(offset, bytes.size())));
    while (auto frame = saveData.Next()) {
        ++heard_;
        OnHttpReceive(frame->id, frame->body);
    }
    if (saveData.PendingSize() > 0) Logger::Log("等待数据");
}

void CheckVersion::OnHttpReceive(int id, ByteView body) {
    if (id != kAnswerId) return Logger::LogError("CheckVersionCmdError");
    isExist = ToProto<Message::CheckVersionRs>(body).exist();
    Logger::Log(LogColor::red, "回调：" + Value(isExist).ToString());
}

}  // namespace tarn
