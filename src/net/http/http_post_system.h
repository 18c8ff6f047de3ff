#pragma once

#include <memory>

#include "net/framing/framing_system.h"
#include "net/network_inbox.h"

namespace tarn {

// Frames the replies to raw posts for the inbox. They count as one stream: an incomplete tail of one reply
// is joined to the next. It joins the bus as it is made.
class HttpPostSystem final : public FramingSystem {
public:
    explicit HttpPostSystem(std::shared_ptr<NetworkInbox> inbox);

private:
    void Http_Post_Receive_Handler(const Value& obj);
    void Deliver(PacketFrame frame) override { inbox_->OnHttpReceive(frame.id, std::move(frame.body)); }

    std::shared_ptr<NetworkInbox> inbox_;
};

}  // namespace tarn
