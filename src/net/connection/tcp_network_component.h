#pragma once

#include "net/connection/connection.h"
#include "net/link/link.h"

namespace tarn {

// The connection over TCP. It never connects, reconnects or times out by itself. After Close or a new Connect
// the older connection raises nothing more, though what it has raised still arrives.
class TcpNetworkComponent final : public Connection, private LinkListener {
public:
    explicit TcpNetworkComponent(std::shared_ptr<StreamInflow> inflow) : Connection(std::move(inflow)) {}

    bool Connected() const override { return tcpClient && tcpClient->IsOpen(); }
    void Connect(const std::string& ip, int port) override;
    void Close() override { tcpClient.reset(); }
    void SendMsg(Bytes buffer) override;

private:
    void OnOpen() override;
    void OnData(Bytes bytes) override;
    bool MayReadOn() override { return MayRead(); }
    void OnWritten() override;
    void OnUnknownHost(const std::string& reason) override;
    void OnRefused(const std::string& reason) override;
    void OnClosedByPeer() override;
    void OnBroken(const std::string& reason) override;
    void OnFault(const std::string& reason) override;

    Link* CurrentLink() const override { return tcpClient.get(); }

    std::unique_ptr<Link> tcpClient;
};

}  // namespace tarn
