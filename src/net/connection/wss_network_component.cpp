/*
 * Drives one secure WebSocket link, broadcasting around each send directly and leaving the link's
 * own events to the base class, which queues them for the main thread.
 */
#include "net/connection/wss_network_component.h"

#include "core/registry/game_main.h"

namespace tarn {

void TcpNetworkComponent_WSS::InitTCPSocket(const std::string& ip, int port) {
    Close();
    BeginStream();
    tcpClient = OpenWebSocketLink(ip, port, *this);
}

void TcpNetworkComponent_WSS::SendMsg(Bytes buffer) {
    if (!Connected()) {
        Log::Error("Send msg 连接断开");
        return EventBus().Broadcast(TFW::ON_Network_NotConnected);
    }
    EventBus().Broadcast(TFW::ON_Network_Request_Send_Begin);
    if (tcpClient) tcpClient->Write(std::move(buffer));  // a handler may have closed it
    EventBus().Broadcast(TFW::ON_Network_Request_Send_End);
}

void TcpNetworkComponent_WSS::OnRefused(const std::string& reason) {
    Log::Error("tcp 连接失败={}", reason);
}

void TcpNetworkComponent_WSS::OnBroken(const std::string& reason) {
    // Logs like a refused attempt, but then raises the close event, which a refusal does not.
    OnRefused(reason);
    OnClosedByPeer();
}

}  // namespace tarn
