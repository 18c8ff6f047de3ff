#include "net/connection/connection.h"

#include "core/events/main_thread_component.h"
#include "core/registry/game_main.h"
#include "engine/base/frame_loop.h"
#include "net/event_bytes.h"

namespace tarn {

Connection::Connection(std::shared_ptr<StreamInflow> inflow)
    : actions_(RequireTFWComponent<MainThreadComponent>().quere), inflow_(std::move(inflow)) {
    Service<FrameLoop>().Add(FramePhase::Input, Action(this, &Connection::ReadOn));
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

void Connection::RaiseOpened() const {
    actions_->Enqueue([inflow = inflow_, limit = limit_] {
        inflow->limit = limit;
        EventBus().Broadcast(TFW::ON_Network_Connected);
    });
}

void Connection::RaiseReceived(Bytes bytes) {
    const size_t admitted = gate_.Admit(bytes);
    if (admitted == 0) return;
    bytes.resize(admitted);
    inflow_->backlog.Queue(std::ssize(bytes));
    readThisFrame_ += std::ssize(bytes);
    actions_->Enqueue([bytes = std::move(bytes), inflow = inflow_]() mutable {
        const auto size = std::ssize(bytes);
        // Also when a handler throws: the framing has told what it keeps by then.
        const struct Taken {
            ~Taken() { inflow.backlog.Take(size); }
            StreamInflow& inflow;
            std::int64_t size;
        } taken{*inflow, size};
        EventBus().Broadcast(TFW::ON_Network_Response_Buffer, std::move(bytes));
    });
}

void Connection::BeginStream() {
    limit_ = FrameLimit::Current();
    gate_.Reset(limit_);
    inflow_->backlog.SetMark(Backlog::MarkFor(limit_));
}

void Connection::ReadOn() {
    // At the start of a frame, so that what the link reads now waits for this frame's turn of the
    // dispatcher, which therefore always ends: it takes at most what was read since the last two starts,
    // a frame's share and one read each.
    readThisFrame_ = 0;
    if (Link* link = CurrentLink(); link && HasRoom()) link->Resume();
}

}  // namespace tarn
