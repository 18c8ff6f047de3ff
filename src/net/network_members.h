#pragma once

#include <memory>

#include "core/codec/backlog.h"
#include "core/registry/suppliers.h"
#include "net/network_inbox.h"

namespace tarn {

struct StreamInflow;

// Makes the registry's two network components and two framing systems.
class NetworkMembers final : public NetworkSupplier {
public:
    // They deliver to the registry's script host.
    NetworkMembers();
    explicit NetworkMembers(std::shared_ptr<NetworkInbox> inbox);

    void AddNetworkSystem(TarnFramework& registry) override;
    void AddHttpPostSystem(TarnFramework& registry) override;
    void AddHttpComponent(TarnFramework& registry) override;
    void AddNetworkComponent(TarnFramework& registry) override;

private:
    std::shared_ptr<NetworkInbox> inbox_;
    // Between the connection and its framing, and between the posts and theirs.
    std::shared_ptr<StreamInflow> stream_;
    std::shared_ptr<Backlog> posts_ = std::make_shared<Backlog>();
};

}  // namespace tarn
