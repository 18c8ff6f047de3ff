#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "net/link/link.h"

namespace tarn {

// What both kinds of link share: the thread, the name look-up, the TCP connection and the order of writes.
// Only the sources of this folder include it. A derived class calls Start last in its constructor and Stop
// first in its destructor; all else runs on the link's thread.
class AsioLink : public Link {
public:
    bool IsOpen() const override { return open_; }
    void Write(Bytes buffer) override;
    void Resume() override;

protected:
    using ErrorCode = boost::system::error_code;
    using Completion = std::function<void(ErrorCode, size_t)>;

    explicit AsioLink(LinkListener& listener);
    void Start(std::string host, int port);
    void Stop();

    // Does what comes between the TCP connection and the first byte, and then calls Opened.
    virtual void Handshake() = 0;
    // Reads once, and calls Received.
    virtual void BeginRead() = 0;
    virtual void BeginWrite(const Bytes& buffer, Completion done) = 0;
    // Tells the peer that we are leaving, after the last write.
    virtual void BeginGoodbye() {}

    void Opened(ErrorCode failure);
    void Received(ErrorCode failure, ByteView bytes);
    // Ends a link whose peer has broken the rules.
    void Broke(const std::string& reason);

    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_{io_};

private:
    struct Mailbox;

    void Run();
    void Connect(const boost::asio::ip::tcp::endpoint& endpoint);
    void WriteNext();
    // Closes the socket; true when the listener has still to hear of it.
    bool End();

    LinkListener& listener_;
    std::shared_ptr<Mailbox> mailbox_;
    std::deque<Bytes> outgoing_;  // the first is being written
    std::atomic<bool> open_ = false;
    std::atomic<bool> waiting_ = false;  // for room at the listener
    bool silent_ = false;
    std::thread thread_;
};

}  // namespace tarn
