#pragma once

#include <array>

#include "platform/bridge/bridge_info.h"

namespace tarn::SDK {

struct BridgeProperty {
    const char* name;
    std::string BridgeInfo::*member;
};

// In the order of every file form.
inline constexpr std::array<BridgeProperty, 9> kBridgeProperties = {{
    {"ServerUrl", &BridgeInfo::ServerUrl},
    {"OrderUrl", &BridgeInfo::OrderUrl},
    {"PayNotifyUrl", &BridgeInfo::PayNotifyUrl},
    {"Plat", &BridgeInfo::Plat},
    {"ServerPlat", &BridgeInfo::ServerPlat},
    {"LVersion", &BridgeInfo::LVersion},
    {"GameId", &BridgeInfo::GameId},
    {"GameKey", &BridgeInfo::GameKey},
    {"Encrypt", &BridgeInfo::Encrypt},
}};

}  // namespace tarn::SDK
