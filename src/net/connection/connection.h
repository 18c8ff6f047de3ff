#pragma once

#include <functional>
#include <memory>

#include "core/codec/frame_gate.h"
#include "core/events/concurrent_queue.h"
#include "core/events/event_id.h"
#include "core/registry/network_component.h"
#include "engine/base/object.h"

namespace tarn {

// What every variant of the game-server connection shares: it sends what is broadcast as a request, and
// reaches the bus from other threads through the dispatcher. The registry must hold bus and dispatcher.
class Connection : public Object, public INetworkComponent {
public:
    void Send(const Bytes& buffer) override;

protected:
    Connection();

    // Any thread. The main thread broadcasts these later, in the order in which they were raised.
    void Raise(TFW::EventID event) const;
    // On the link's thread. Nothing after a length that no frame may have is passed on.
    void RaiseReceived(Bytes bytes);
    // Main thread, before a link is opened and once the one before it has stopped.
    void BeginStream();

private:
    std::shared_ptr<ConcurrentQueue<std::function<void()>>> actions_;
    FrameGate gate_;
};

// A variant that never connects.
class TcpNetworkComponent_Web final : public Connection {
public:
    bool Connected() const override { return false; }
    void Connect(const std::string&, int) override {}
    void InitTCPSocket(const std::string&, int) {}
    void Close() override {}
    void SendMsg(Bytes) override {}
};

}  // namespace tarn
