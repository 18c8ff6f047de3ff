#pragma once

#include <memory>

#include "core/registry/suppliers.h"
#include "net/network_inbox.h"

namespace tarn {

// Makes the registry's two network components and two framing systems.
class NetworkMembers final : public NetworkSupplier {
public:
    // They deliver to the registry's script host.
    NetworkMembers();
    explicit NetworkMembers(std::shared_ptr<NetworkInbox> inbox) : inbox_(std::move(inbox)) {}

    void AddNetworkSystem(TarnFramework& registry) override;
    void AddHttpPostSystem(TarnFramework& registry) override;
    void AddHttpComponent(TarnFramework& registry) override;
    void AddNetworkComponent(TarnFramework& registry) override;

private:
    std::shared_ptr<NetworkInbox> inbox_;
};

}  // namespace tarn
