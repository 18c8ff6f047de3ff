#pragma once

#include <string>

#include "core/registry/markers.h"
#include "engine/base/bytes.h"

namespace tarn {

// The connection to the game server. It carries bytes and knows nothing of messages.
class INetworkComponent : public TFW::IComponent {
public:
    virtual bool Connected() const = 0;
    virtual void Close() = 0;
    virtual void Connect(const std::string& ip, int port) = 0;
    // Queues a copy for the dispatcher. Any thread.
    virtual void Send(const Bytes& buffer) = 0;
    // Writes to the connection now. Main thread only.
    virtual void SendMsg(Bytes buffer) = 0;
};

}  // namespace tarn
