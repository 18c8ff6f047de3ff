/*
 * Drives one TCP link at a time and turns what it reports into bus events. SendMsg broadcasts
 * directly on its caller's thread, while the link's callbacks go through the base class, which
 * queues their events for the main thread.
 */
#include "net/connection/tcp_network_component.h"

#include "core/log/logger.h"
#include "core/registry/game_main.h"

namespace tarn {

void TcpNetworkComponent::Connect(const std::string& ip, int port) {
    // The old link goes first, because BeginStream resets the gate and the limit that its thread
    // uses.
    Close();
    BeginStream();
    tcpClient = OpenTcpLink(ip, port, *this);
}

void TcpNetworkComponent::SendMsg(Bytes buffer) {
    if (!Connected()) {
        Logger::Log("Send msg 连接断开");
        return EventBus().Broadcast(TFW::ON_Network_NotConnected);
    }
    EventBus().Broadcast(TFW::ON_Network_Request_Send_Begin);
    if (tcpClient) tcpClient->Write(std::move(buffer));  // a handler may have closed it
}

void TcpNetworkComponent::OnOpen() {
    Logger::Log("连接服务器");
    RaiseOpened();
}

void TcpNetworkComponent::OnData(Bytes bytes) {
    Logger::Log("收到数据");
    RaiseReceived(std::move(bytes));
}

void TcpNetworkComponent::OnWritten() {
    Raise(TFW::ON_Network_Request_Send_End);
}

void TcpNetworkComponent::OnUnknownHost(const std::string& reason) {
    Logger::Log(reason);
}

// Raises the same event that SendMsg broadcasts without an open link, so listeners handle both in
// one place.
void TcpNetworkComponent::OnRefused(const std::string&) {
    Logger::Log("连接服务器");
    Logger::Log("async Result 断开连接");
    Raise(TFW::ON_Network_NotConnected);
}

void TcpNetworkComponent::OnClosedByPeer() {
    Logger::Log("连接断开");
    Raise(TFW::ON_Network_Close);
}

void TcpNetworkComponent::OnBroken(const std::string&) {
    Logger::Log(LogColor::red, "socket exception");
    Raise(TFW::ON_Network_Close);
}

void TcpNetworkComponent::OnFault(const std::string& reason) {
    Logger::Log(LogColor::red, "exception:" + reason);
    Raise(TFW::ON_Network_Close);
}

}  // namespace tarn
