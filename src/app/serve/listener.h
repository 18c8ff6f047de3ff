#pragma once

#include <memory>

#include "app/serve/certificate.h"
#include "app/serve/http_message.h"
#include "app/serve/peer.h"

namespace tarn {

// What a listener's connections lead to. Each connection calls it from a thread of its own.
class Site {
public:
    virtual ~Site() = default;

    // Writes the whole answer to `peer`; false when the connection must end with it.
    virtual bool ServeRequest(const HttpRequest& request, Peer& peer) = 0;
    virtual void ServeStream(Peer& peer) = 0;
};

// Accepts connections on a loopback port and finds out what each speaks: HTTP, the same over TLS, a secure
// WebSocket at /ws, or a bare stream. When it goes it ends them all and waits for their threads.
class Listener {
public:
    Listener(Site& site, const Identity& identity, bool ipv6, int port);
    ~Listener();

    int Port() const;

private:
    class Acceptor;
    std::unique_ptr<Acceptor> acceptor_;
};

}  // namespace tarn
