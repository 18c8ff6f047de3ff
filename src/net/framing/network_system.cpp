/*
 * Links the network events on the bus to the inbox: response buffers go through the base class's
 * framing and come out in Deliver, and connection changes are logged and passed on as event ids.
 * Each such change first ends the old stream, so that frames held up by an exception arrive before
 * the event. Which bytes and closes are still heard depends on stream_, which a new connection
 * puts back in step.
 */
#include "net/framing/network_system.h"

#include "core/log/logger.h"
#include "core/registry/game_main.h"
#include "core/registry/network_component.h"
#include "net/event_bytes.h"

namespace tarn {
namespace {

void Network_Request_Send_Begin() {
    Logger::Log("- - - Network_Request_Send_Begin");
}

void Network_Request_Send_End() {
    Logger::Log("- - - Network_Request_Send_End");
}

void Application_Exit() {
    EventBus().Broadcast(TFW::Close_Network);
}

void Close_Network() {
    RequireTFWComponent<INetworkComponent>().Close();
}

}  // namespace

NetworkSystem::NetworkSystem(std::shared_ptr<NetworkInbox> inbox, std::shared_ptr<StreamInflow> inflow)
    : inbox_(std::move(inbox)), inflow_(std::move(inflow)) {
    // Reads the member, since the parameter has been moved from and is null by now. Holding
    // inflow_ keeps the backlog alive while the framing counts in it.
    KeepCountIn(inflow_->backlog);
    TFW::EventSystem& bus = EventBus();
    bus.RegisterEvent(TFW::ON_Network_Connected, Action(this, &NetworkSystem::Network_Connected));
    bus.RegisterEvent(TFW::ON_Network_Response_Buffer,
                      TFW::EventSystem::Handler1(this, &NetworkSystem::Network_Response_Buffer));
    bus.RegisterEvent(TFW::ON_Network_Close, Action(this, &NetworkSystem::Network_Close));
    bus.RegisterEvent(TFW::ON_Network_Request_Send_Begin, Action(Network_Request_Send_Begin));
    bus.RegisterEvent(TFW::ON_Network_Request_Send_End, Action(Network_Request_Send_End));
    bus.RegisterEvent(TFW::Application_Exit, Action(Application_Exit));
    bus.RegisterEvent(TFW::Close_Network, Action(Close_Network));
    bus.RegisterEvent(TFW::ON_Network_NotConnected, Action(this, [this] {
                          EndStream();
                          Announce(TFW::ON_Network_NotConnected, "- - - ON_Network_NotConnected");
                      }));
}

void NetworkSystem::Network_Connected() {
    EndStream();
    SetFrameLimit(inflow_->limit);
    stream_ = Stream::InStep;
    Announce(TFW::ON_Network_Connected, "- - - Network_Connected");
}

void NetworkSystem::Network_Response_Buffer(const Value& obj) {
    Logger::Log("- - - Network_Response_Buffer");
    if (stream_ == Stream::InStep) StickPackage(EventBytes(obj), 0);
}

void NetworkSystem::Network_Close() {
    EndStream();
    if (stream_ == Stream::DroppedAndTold) return;
    // After a bad length the state is Dropped; the first close changes it to DroppedAndTold and is
    // announced, and a second one, the connection's own, returns above.
    if (stream_ == Stream::Dropped) stream_ = Stream::DroppedAndTold;
    Announce(TFW::ON_Network_Close, "- - - Network_Close");
}

void NetworkSystem::Announce(int eventID, const char* logLine) {
    Logger::Log(logLine);
    inbox_->OnEvent(eventID);
}

void NetworkSystem::Deliver(PacketFrame frame) {
    inbox_->OnNetworkReceive(frame.id, std::move(frame.body));
}

void NetworkSystem::OnOutOfStep() {
    // Set before closing, so that events raised while the connection closes already find the
    // stream dropped.
    stream_ = Stream::Dropped;
    Close_Network();
    EventBus().Broadcast(TFW::ON_Network_Close);
}

}  // namespace tarn
