#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"

namespace tarn {

// Hears what happens to one link, in order, on the link's own thread. After one of the last five nothing
// more is heard.
class LinkListener {
public:
    virtual ~LinkListener() = default;

    virtual void OnOpen() = 0;
    virtual void OnData(Bytes bytes) = 0;
    virtual void OnWritten() = 0;

    virtual void OnUnknownHost(const std::string& reason) = 0;
    virtual void OnRefused(const std::string& reason) = 0;
    virtual void OnClosedByPeer() = 0;
    virtual void OnBroken(const std::string& reason) = 0;
    // Something other than the socket has failed, such as the memory for a huge message.
    virtual void OnFault(const std::string& reason) = 0;
};

// One attempt to connect, and the connection that comes of it. Destroying it closes it without blocking: what
// was written still goes out as far as the system takes it, and the listener hears nothing more.
class Link {
public:
    virtual ~Link() = default;

    // Any thread.
    virtual bool IsOpen() const = 0;
    // Buffers go out whole and in order.
    virtual void Write(Bytes buffer) = 0;
};

// The listener must outlive the link.
std::unique_ptr<Link> OpenTcpLink(const std::string& host, int port, LinkListener& listener);
// To wss://host:port/ws, with certificate and host name verified. Each buffer is one binary message. A
// message longer than `largestMessage` breaks the link once more than that has come, whatever it announced.
std::unique_ptr<Link> OpenWebSocketLink(const std::string& host, int port, LinkListener& listener,
                                        size_t largestMessage);

}  // namespace tarn
