#include "app/serve/game_side.h"

#include <fmt/core.h>

#include "app/serve/reply_writer.h"
#include "app/serve/served_frame.h"

namespace tarn::GameSide {
namespace {

std::string Greeting(std::string_view name) {
    return fmt::format("Welcome aboard, {}!", name.empty() ? "Captain" : name);
}

std::string ReplyTo(ServedFrame frame) {
    if (frame.id == kHello) frame.body = Greeting(frame.body);
    frame.id = static_cast<std::int32_t>(frame.id + 1u);
    return frame.Encode();
}

}  // namespace

void ServeStream(Peer& peer, const std::function<void(const std::string&)>& print) {
    std::string pending;
    for (std::string bytes; !(bytes = peer.Read()).empty();) {
        pending += bytes;
        std::string_view rest = pending;
        while (auto frame = ServedFrame::Take(rest)) {
            print(fmt::format("FRAME {} ({} bytes)", frame->id, frame->body.size()));
            if (!peer.Write(ReplyTo(std::move(*frame)))) return;
        }
        pending.erase(0, pending.size() - rest.size());
    }
}

HttpReply AnswerFrames(const HttpRequest& request) {
    HttpReply reply;
    std::string_view rest = request.body;
    while (auto frame = ServedFrame::Take(rest)) reply.body += ReplyTo(std::move(*frame));
    return rest.empty() ? reply : ErrorPage(400);
}

HttpReply AnswerForm(const HttpRequest& request) {
    return {.body = Greeting(request.FormField("name"))};
}

}  // namespace tarn::GameSide
