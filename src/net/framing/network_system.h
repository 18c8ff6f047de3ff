#pragma once

#include <memory>

#include "net/connection/connection.h"
#include "net/framing/framing_system.h"
#include "net/network_inbox.h"

namespace tarn {

// Frames the game server's stream for the inbox, tells it of connection changes, and closes the connection
// when the application exits. It joins the bus as it is made.
class NetworkSystem final : public FramingSystem {
public:
    // The inflow is the connection's: the framing follows its limit, and tells what it keeps.
    NetworkSystem(std::shared_ptr<NetworkInbox> inbox, std::shared_ptr<StreamInflow> inflow);

private:
    // A connection that we drop may have raised more bytes, and its own close, by then. The inbox hears
    // none of those bytes, and one close.
    enum class Stream { InStep, Dropped, DroppedAndTold };

    void Network_Connected();
    void Network_Response_Buffer(const Value& obj);
    void Network_Close();
    void Announce(int eventID, const char* logLine);

    void Deliver(PacketFrame frame) override;
    void OnOutOfStep() override;

    std::shared_ptr<NetworkInbox> inbox_;
    std::shared_ptr<StreamInflow> inflow_;
    Stream stream_ = Stream::InStep;
};

}  // namespace tarn
