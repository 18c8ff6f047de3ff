#pragma once

#include <string>

#include "core/codec/packet_frame.h"
#include "engine/base/services.h"

namespace tarn {

// The game server's addresses, which the script sets.
struct GameConfig {
    static GameConfig& Current() { return Service<GameConfig>(); }

    std::string HttpUrl;  // put in front of the address of every post
    std::string TcpUrl;   // for the script's own use
    // The largest frame, header included, that the game server's stream, a reply to a post and a WebSocket
    // message may carry. A longer one ends the connection as a stream out of step does. A connection to the
    // game server keeps the limit that held as it was opened.
    int MaxFrameLength = FrameSplitter::kDefaultLimit;
};

}  // namespace tarn
