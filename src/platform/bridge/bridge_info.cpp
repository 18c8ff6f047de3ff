#include "platform/bridge/bridge_info.h"

#include "engine/base/strings.h"
#include "platform/bridge/bridge_properties.h"

namespace tarn::SDK {

std::string BridgeInfo::ToString() const {
    std::vector<std::string> pairs;
    for (const auto& [name, member] : kBridgeProperties) {
        const bool masked = member == &BridgeInfo::GameKey && !GameKey.empty();
        pairs.push_back(std::string(name) + ":" + (masked ? "***" : this->*member));
    }
    return Join(pairs, ",");
}

}  // namespace tarn::SDK
