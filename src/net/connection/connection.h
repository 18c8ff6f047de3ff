#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "core/codec/backlog.h"
#include "core/codec/frame_gate.h"
#include "core/events/concurrent_queue.h"
#include "core/events/event_id.h"
#include "core/registry/network_component.h"
#include "engine/base/object.h"
#include "net/link/link.h"

namespace tarn {

// The stream's side of the framing: what the connection has queued and the framing keeps, and the longest
// frame of the connection that the framing has last heard open. Shared by the connection and the framing.
struct StreamInflow {
    Backlog backlog;
    int limit = FrameSplitter::kDefaultLimit;  // main thread
};

// What every variant of the game-server connection shares: it sends what is broadcast as a request, and
// reaches the bus from other threads through the dispatcher. It holds its link back while the main thread
// has a frame and some to take (see Backlog), and lets it read on at the start of a later frame. The
// registry must hold bus and dispatcher.
class Connection : public Object, public INetworkComponent {
public:
    void Send(const Bytes& buffer) override;

protected:
    explicit Connection(std::shared_ptr<StreamInflow> inflow);

    // Any thread. The main thread broadcasts these later, in the order in which they were raised.
    void Raise(TFW::EventID event) const;
    // On the link's thread: event 5, which tells the framing the connection's limit.
    void RaiseOpened() const;
    // On the link's thread. Nothing after a length that no frame may have is passed on.
    void RaiseReceived(Bytes bytes);
    bool HasRoom() const { return inflow_->backlog.HasRoom(); }
    // On the link's thread: room, and not yet a frame's share read since the frame began.
    bool MayRead() const { return HasRoom() && readThisFrame_ < Backlog::MostInAFrameFor(limit_); }
    // Main thread, before a link is opened and once the one before it has stopped.
    void BeginStream();
    virtual Link* CurrentLink() const = 0;

private:
    void ReadOn();

    std::shared_ptr<ConcurrentQueue<std::function<void()>>> actions_;
    std::shared_ptr<StreamInflow> inflow_;
    FrameGate gate_;
    int limit_ = FrameSplitter::kDefaultLimit;
    std::atomic<std::int64_t> readThisFrame_ = 0;
};

// A variant that never connects.
class TcpNetworkComponent_Web final : public Connection {
public:
    TcpNetworkComponent_Web() : Connection(std::make_shared<StreamInflow>()) {}
    bool Connected() const override { return false; }
    void Connect(const std::string&, int) override {}
    void InitTCPSocket(const std::string&, int) {}
    void Close() override {}
    void SendMsg(Bytes) override {}

private:
    Link* CurrentLink() const override { return nullptr; }
};

}  // namespace tarn
