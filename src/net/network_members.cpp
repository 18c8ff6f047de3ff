/*
 * Builds the network parts and wires them in pairs through shared state: the connection and
 * NetworkSystem share stream_, the post component and HttpPostSystem share posts_. Those that
 * deliver get the same inbox, which by default forwards to the script. Each Add method makes a new
 * object and hands it to the registry.
 */
#include "net/network_members.h"

#include "core/registry/game_main.h"
#include "engine/base/application.h"
#include "net/connection/tcp_network_component.h"
#include "net/connection/wss_network_component.h"
#include "net/framing/network_system.h"
#include "net/http/http_post_component.h"
#include "net/http/http_post_system.h"
#include "script_host/script_main.h"

namespace tarn {
namespace {

class ScriptInbox final : public NetworkInbox {
public:
    void OnEvent(int eventID) override { Script().OnEvent(eventID, {}); }
    void OnNetworkReceive(int id, Value body) override { Script().OnNetworkReceive(id, std::move(body)); }
    void OnHttpReceive(int id, Value body) override { Script().OnHttpReceive(id, std::move(body)); }

private:
    // Looked up at each call, so the inbox can be made before ScriptMain is registered.
    static ScriptMain& Script() { return RequireTFWComponent<ScriptMain>(); }
};

}  // namespace

NetworkMembers::NetworkMembers() : NetworkMembers(std::make_shared<ScriptInbox>()) {}

// Makes the StreamInflow here because the header only declares that type.
NetworkMembers::NetworkMembers(std::shared_ptr<NetworkInbox> inbox)
    : inbox_(std::move(inbox)), stream_(std::make_shared<StreamInflow>()) {}

void NetworkMembers::AddNetworkSystem(TarnFramework& registry) {
    registry.RegisterSystem<NetworkSystem>(std::make_shared<NetworkSystem>(inbox_, stream_));
}

void NetworkMembers::AddHttpPostSystem(TarnFramework& registry) {
    registry.RegisterSystem<HttpPostSystem>(std::make_shared<HttpPostSystem>(inbox_, posts_));
}

void NetworkMembers::AddHttpComponent(TarnFramework& registry) {
    registry.RegisterComponent<IHttpComponent>(std::make_shared<HttpPostComponent>(inbox_, posts_));
}

void NetworkMembers::AddNetworkComponent(TarnFramework& registry) {
    // Both kinds are registered under the same key, so callers need not know which one runs.
    if (App().platform == Platform::Web) {
        registry.RegisterComponent<INetworkComponent>(std::make_shared<TcpNetworkComponent_WSS>(stream_));
    } else {
        registry.RegisterComponent<INetworkComponent>(std::make_shared<TcpNetworkComponent>(stream_));
    }
}

}  // namespace tarn
