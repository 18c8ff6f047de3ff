#pragma once

#include <string>

#include "engine/base/services.h"

namespace tarn {

// The game server's addresses, which the script sets.
struct GameConfig {
    static GameConfig& Current() { return Service<GameConfig>(); }

    std::string HttpUrl;  // put in front of the address of every post
    std::string TcpUrl;   // for the script's own use
};

}  // namespace tarn
