#pragma once

#include <memory>

#include "net/framing/framing_system.h"
#include "net/network_inbox.h"

namespace tarn {

// Frames the replies to raw posts for the inbox. They count as one stream: an incomplete tail of one reply
// is joined to the next, and a new limit applies once nothing is pending. It joins the bus as it is made.
class HttpPostSystem final : public FramingSystem {
public:
    // The backlog is that of the posts, which are held back while the replies wait for the main thread.
    HttpPostSystem(std::shared_ptr<NetworkInbox> inbox, std::shared_ptr<Backlog> backlog);

private:
    void Http_Post_Receive_Handler(const Value& obj);
    void Deliver(PacketFrame frame) override { inbox_->OnHttpReceive(frame.id, std::move(frame.body)); }

    std::shared_ptr<NetworkInbox> inbox_;
    std::shared_ptr<Backlog> backlog_;
};

}  // namespace tarn
