#pragma once

#include <memory>

#include "core/codec/backlog.h"
#include "engine/base/task.h"
#include "net/http/http_component.h"
#include "net/network_inbox.h"

namespace tarn {

// Runs each post as a task of its own, without time-out or retry. A raw reply reaches the framing as it
// comes, a form's reply once it is complete.
class HttpPostComponent final : public IHttpComponent {
public:
    // The message id under which the inbox gets a form's reply.
    static constexpr int kFormReply = -100;

    // The backlog is shared with the framing of the replies.
    HttpPostComponent(std::shared_ptr<NetworkInbox> inbox, std::shared_ptr<Backlog> backlog)
        : inbox_(std::move(inbox)), backlog_(std::move(backlog)) {}

    void Post(const std::string& url, const Bytes& buffer) override;
    void Post(const std::string& url, const FormFields& pairs, ActionOf<std::string> callback) override;
    void Post(const std::string& /*url*/) {}

    // A GET of `url` itself, for the caller to start.
    static Task SendHttpRequest(int msgID, std::string url, ActionOf<int, Bytes> onSuccess,
                                ActionOf<int, std::string> onError);

private:
    std::shared_ptr<NetworkInbox> inbox_;
    std::shared_ptr<Backlog> backlog_;
};

}  // namespace tarn
