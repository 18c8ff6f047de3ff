#pragma once

#include "engine/reflect/value.h"

namespace tarn {

// Where everything that comes from the game server ends up. In the player that is the script.
class NetworkInbox {
public:
    virtual ~NetworkInbox() = default;

    virtual void OnEvent(int eventID) = 0;
    virtual void OnNetworkReceive(int id, const Value& body) = 0;
    virtual void OnHttpReceive(int id, const Value& body) = 0;
};

}  // namespace tarn
