#pragma once

#include "net/connection/connection.h"
#include "net/link/link.h"

namespace tarn {

// The web platform's connection, over a secure WebSocket. Unlike over TCP, a failed attempt is only logged,
// and the end of a send is announced as soon as it has begun.
class TcpNetworkComponent_WSS final : public Connection, private LinkListener {
public:
    explicit TcpNetworkComponent_WSS(std::shared_ptr<StreamInflow> inflow) : Connection(std::move(inflow)) {}

    bool Connected() const override { return tcpClient && tcpClient->IsOpen(); }
    void Connect(const std::string& ip, int port) override { InitTCPSocket(ip, port); }
    void InitTCPSocket(const std::string& ip, int port);
    void Close() override { tcpClient.reset(); }
    void SendMsg(Bytes buffer) override;

private:
    void OnOpen() override { RaiseOpened(); }
    void OnData(Bytes bytes) override { RaiseReceived(std::move(bytes)); }
    bool MayReadOn() override { return MayRead(); }
    void OnWritten() override {}
    void OnUnknownHost(const std::string& reason) override { OnRefused(reason); }
    void OnRefused(const std::string& reason) override;
    void OnClosedByPeer() override { Raise(TFW::ON_Network_Close); }
    void OnBroken(const std::string& reason) override;
    void OnFault(const std::string& reason) override { OnBroken(reason); }

    Link* CurrentLink() const override { return tcpClient.get(); }

    std::unique_ptr<Link> tcpClient;
};

}  // namespace tarn
