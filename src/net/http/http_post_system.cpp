/*
 * Takes the pieces of post replies from the bus and feeds them to the base class's framing, which
 * hands whole frames back to Deliver.
 */
#include "net/http/http_post_system.h"

#include "core/log/logger.h"
#include "core/registry/game_main.h"
#include "net/event_bytes.h"

namespace tarn {

HttpPostSystem::HttpPostSystem(std::shared_ptr<NetworkInbox> inbox, std::shared_ptr<Backlog> backlog)
    : inbox_(std::move(inbox)), backlog_(std::move(backlog)) {
    // The member, because the parameter has been moved from and is null here.
    KeepCountIn(*backlog_);
    EventBus().RegisterEvent(TFW::Http_Post_Reveive,
                             TFW::EventSystem::Handler1(this, &HttpPostSystem::Http_Post_Receive_Handler));
}

void HttpPostSystem::Http_Post_Receive_Handler(const Value& obj) {
    Logger::Log("- - - Http_Post_Receive_Handler");
    if (PendingSize() == 0) SetFrameLimit(FrameLimit::Current());
    StickPackage(EventBytes(obj), 0);
}

}  // namespace tarn
