#include "net/connection/connection.h"

#include "core/events/main_thread_component.h"
#include "core/registry/game_main.h"
#include "net/event_bytes.h"
#include "net/game_config.h"

namespace tarn {

Connection::Connection() : actions_(RequireTFWComponent<MainThreadComponent>().quere) {
    EventBus().RegisterEvent(
        TFW::ON_Network_Request_Send_Buffer,
        TFW::EventSystem::Handler1(this, [this](const Value& obj) { Send(EventBytes(obj)); }));
}

void Connection::Send(const Bytes& buffer) {
    RequireTFWComponent<MainThreadComponent>().SendMsgQueue->Enqueue(buffer);
}

void Connection::Raise(TFW::EventID event) const {
    actions_->Enqueue([event] { EventBus().Broadcast(event); });
}

void Connection::RaiseReceived(Bytes bytes) {
    const size_t admitted = gate_.Admit(bytes);
    if (admitted == 0) return;
    bytes.resize(admitted);
    actions_->Enqueue([bytes = std::move(bytes)]() mutable {
        EventBus().Broadcast(TFW::ON_Network_Response_Buffer, std::move(bytes));
    });
}

void Connection::BeginStream() {
    gate_.Reset(GameConfig::Current().MaxFrameLength);
}

}  // namespace tarn
