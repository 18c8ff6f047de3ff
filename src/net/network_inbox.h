#pragma once

#include "engine/reflect/value.h"

namespace tarn {

// Where everything that comes from the game server ends up. In the player that is the script.
class NetworkInbox {
public:
    virtual ~NetworkInbox() = default;

    virtual void OnEvent(int eventID) = 0;
    // A body is handed over, not copied.
    virtual void OnNetworkReceive(int id, Value body) = 0;
    virtual void OnHttpReceive(int id, Value body) = 0;
};

}  // namespace tarn
