#include "startup/launch/check_version.h"

#include "check_version.pb.h"
#include "core/codec/frame_gate.h"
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

// Keeps the reply as it comes, and ends it at a length that no frame may have rather than take all that
// the server sends after it.
class FramedReply final : public WebReceiver {
public:
    FramedReply() { gate_.Reset(FrameSplitter::kDefaultLimit); }

    void OnHead(const AnswerHead&) override {}
    void OnData(ByteView chunk) override {
        const size_t admitted = gate_.Admit(chunk);
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(admitted));
        if (gate_.IsShut()) throw Error("the reply announces a frame that no frame may be");
    }

    Bytes bytes;

private:
    FrameGate gate_;
};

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
    const auto request = WebRequest::Post(url, bytes);
    const auto reply = std::make_shared<FramedReply>();
    request->SetReceiver(reply);
    request->Send();
    co_await request;

    std::string error = request->ErrorText();
    try {
        if (request->Succeeded()) Http_Post_Receive_Handler(reply->bytes);
    } catch (const Error& malformed) {
        error = malformed.what();
    }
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
    FrameSplitter splitter;
    splitter.Append(bytes.subspan(std::min(offset, bytes.size())));
    std::vector<PacketFrame> frames;
    while (auto frame = splitter.Next()) frames.push_back(std::move(*frame));

    // One post has one reply, so the rest of a frame will never come.
    if (frames.empty() || splitter.PendingSize() > 0) {
        Logger::Log("等待数据");
        throw Error("the reply is cut short");
    }
    for (const PacketFrame& frame : frames) OnHttpReceive(frame.id, frame.body);
}

void CheckVersion::OnHttpReceive(int id, ByteView body) {
    if (id != kAnswerId) return Logger::LogError("CheckVersionCmdError");
    isExist = ToProto<Message::CheckVersionRs>(body).exist();
    Logger::Log(LogColor::red, "回调：" + Value(isExist).ToString());
}

}  // namespace tarn
