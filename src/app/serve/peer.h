#pragma once

#include <string>
#include <string_view>

namespace tarn {

// The server's end of one client's stream, over TCP or WebSocket. Calls block, on the connection's own
// thread.
class Peer {
public:
    virtual ~Peer() = default;

    // Whatever bytes come next. Empty once the connection has ended.
    virtual std::string Read() = 0;
    // False once the connection has ended.
    virtual bool Write(std::string_view bytes) = 0;
    // Makes the end of the connection abrupt instead of orderly.
    virtual void Reset() = 0;
    // Reads nothing until the client has gone or the server stops.
    virtual void WaitForEnd() = 0;
};

}  // namespace tarn
