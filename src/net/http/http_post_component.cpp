#include "net/http/http_post_component.h"

#include "core/codec/gated_reply.h"
#include "core/events/enumerator_component.h"
#include "core/log/logger.h"
#include "core/registry/game_main.h"
#include "engine/web/web_request.h"
#include "net/game_config.h"
#include "startup/launch/launch.h"

namespace tarn {
namespace {

bool IsTestServer() {
    const auto launch = Launch::Instance();
    return launch && launch->ServerType == Launch::EditorServerType::Test;
}

// Passes on what has come of the reply, a piece an event, and has the transfer go on when there is room. An
// exception from the script is logged, and the frames behind it follow.
void PassOn(GatedReply& reply, WebRequest& request, Backlog& backlog) {
    std::deque<Bytes> pieces = reply.Take();
    if (pieces.empty()) return;
    for (Bytes& piece : pieces) {
        const auto size = std::ssize(piece);
        Guarded([&] { EventBus().Broadcast(TFW::Http_Post_Reveive, std::move(piece)); });
        backlog.Take(size);
    }
    request.Wake();
}

// The reply is framed as it comes, once a frame, so that however long it is, the main thread never holds
// more than a frame and some of it.
Task PostBytes(std::string url, Bytes buffer, std::shared_ptr<Backlog> backlog) {
    const auto request = WebRequest::Post(url, buffer);
    // A longer run of frames comes without an announced length, to the end of the connection.
    const int limit = FrameLimit::Current();
    const auto reply = std::make_shared<GatedReply>(limit, backlog, limit);
    request->SetReceiver(reply);
    EventBus().Broadcast(TFW::Http_Post_Send);
    request->Send();
    for (;;) {
        const bool done = request->Poll();
        PassOn(*reply, *request, *backlog);
        if (done && !reply->HasPending()) break;
        co_await NextFrame();
    }

    if (request->Succeeded()) {
        if (!reply->HasGiven()) EventBus().Broadcast(TFW::Http_Post_Reveive, Bytes());
        co_return;
    }
    // Developers working without a server get their own frames back as the reply.
    if (IsTestServer()) EventBus().Broadcast(TFW::Http_Post_Reveive, std::move(buffer));
    Logger::Log("SendHttpPost=" + request->ErrorText());
}

Task PostForm(std::string url, FormFields pairs, ActionOf<std::string> callback,
              std::shared_ptr<NetworkInbox> inbox) {
    const auto request = WebRequest::PostForm(url, pairs);
    EventBus().Broadcast(TFW::Http_Post_Send);
    request->Send();
    co_await request;

    if (!request->Succeeded()) Logger::Log(request->ErrorText());
    const std::string text = request->Text();
    callback(text);
    inbox->OnHttpReceive(HttpPostComponent::kFormReply, text);
}

}  // namespace

void HttpPostComponent::Post(const std::string& url, const Bytes& buffer) {
    RequireTFWComponent<IEnumeratorComponent>().StartIEnum(
        PostBytes(GameConfig::Current().HttpUrl + url, buffer, backlog_));
}

void HttpPostComponent::Post(const std::string& url, const FormFields& pairs,
                             ActionOf<std::string> callback) {
    RequireTFWComponent<IEnumeratorComponent>().StartIEnum(
        PostForm(GameConfig::Current().HttpUrl + url, pairs, std::move(callback), inbox_));
}

Task HttpPostComponent::SendHttpRequest(int msgID, std::string url, ActionOf<int, Bytes> onSuccess,
                                        ActionOf<int, std::string> onError) {
    const auto request = WebRequest::Get(url)->Send();
    co_await request;
    if (request->Succeeded()) {
        onSuccess(msgID, request->TakeBody());
    } else {
        onError(msgID, request->ErrorText());
    }
}

}  // namespace tarn
