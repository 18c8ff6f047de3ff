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
    // Asked after each OnData: when false, the link reads nothing more until it is resumed.
    virtual bool MayReadOn() { return true; }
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
    // Any thread. Reads again, if it has stopped because its listener had no room; else does nothing.
    virtual void Resume() = 0;
};

// The listener must outlive the link.
std::unique_ptr<Link> OpenTcpLink(const std::string& host, int port, LinkListener& listener);
// To wss://host:port/ws, with certificate and host name verified. Each buffer is one binary message. A
// message is heard whole, unless it is longer than kLongestPiece: then it is heard in pieces of about that
// size, as it comes, so that a message of any length takes no more memory than one piece.
std::unique_ptr<Link> OpenWebSocketLink(const std::string& host, int port, LinkListener& listener);
inline constexpr size_t kLongestPiece = 1 << 20;

}  // namespace tarn
