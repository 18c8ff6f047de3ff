/*
 * Runs one connection on an io_context with a thread of its own, while a second, detached thread
 * looks up the host. Control passes from Start through Connect and Handshake to Opened, and then
 * each Received asks for the next read as long as the listener has room. Failures go through End,
 * which closes the socket and sets silent_, so that the listener hears of one ending. silent_ and
 * outgoing_ have no lock: the link's thread uses them, and Stop does so after joining it.
 */
#include "net/link/asio_link.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>

#include "engine/base/error.h"
#include "engine/web/host_lookup.h"

namespace tarn {

namespace asio = boost::asio;

// How the look-up's thread reaches a link that may have gone meanwhile.
struct AsioLink::Mailbox {
    // The lock is held across the post, so that Close cannot return, and the io_context be
    // destroyed, in the middle of it.
    void Post(std::function<void()> work) {
        const std::lock_guard lock(mutex);
        if (io) asio::post(*io, std::move(work));
    }

    void Close() {
        const std::lock_guard lock(mutex);
        io = nullptr;
    }

    std::mutex mutex;
    asio::io_context* io = nullptr;
};

AsioLink::AsioLink(LinkListener& listener) : listener_(listener), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->io = &io_;
}

void AsioLink::Start(std::string host, int port) {
    // Without the work guard, run could return at once, as nothing is queued until the look-up
    // answers.
    thread_ = std::thread([this, idle = asio::make_work_guard(io_)] { Run(); });

    // A look-up cannot be interrupted, so nobody waits for this thread.
    std::thread([this, mailbox = mailbox_, host = std::move(host), port] {
        try {
            if (port < 0 || port > 65535) throw Error("Port {} is out of range", port);
            const HostAddress address = LookUpHost(host);
            asio::ip::tcp::endpoint endpoint;
            std::memcpy(endpoint.data(), address.Get(), address.size);
            // Comes after the copy, which overwrites the port along with the address.
            endpoint.port(port);
            mailbox->Post([this, endpoint] { Connect(endpoint); });
        } catch (const Error& failure) {
            mailbox->Post([this, reason = std::string(failure.what())] {
                if (End()) listener_.OnUnknownHost(reason);
            });
        }
    }).detach();
}

void AsioLink::Run() {
    try {
        io_.run();
    } catch (const std::exception& failure) {
        if (End()) listener_.OnFault(failure.what());
    }
}

void AsioLink::Stop() {
    mailbox_->Close();
    io_.stop();
    thread_.join();

    // Runs the writes that need no waiting, so that a message sent just before closing is not lost.
    silent_ = true;
    // A stopped context runs nothing until it is restarted.
    io_.restart();
    io_.poll();
    if (open_ && outgoing_.empty()) {
        BeginGoodbye();
        io_.restart();
        io_.poll();
    }
    End();
    // Closing has cancelled what was pending; those handlers run here, while the members they use
    // still exist.
    io_.restart();
    io_.poll();
}

void AsioLink::Connect(const asio::ip::tcp::endpoint& endpoint) {
    if (silent_) return;
    socket_.async_connect(endpoint, [this](ErrorCode failure) {
        if (failure || silent_) return Opened(failure);
        socket_.set_option(asio::ip::tcp::no_delay(true), failure);
        Handshake();
    });
}

void AsioLink::Opened(ErrorCode failure) {
    if (failure || silent_) {
        if (End()) listener_.OnRefused(failure.message());
        return;
    }
    open_ = true;
    listener_.OnOpen();
    BeginRead();
}

void AsioLink::Received(ErrorCode failure, ByteView bytes) {
    if (silent_) return;
    if (!failure) {
        // Copied, because the view points into a buffer that the next read uses again.
        listener_.OnData(Bytes(bytes.begin(), bytes.end()));
        if (listener_.MayReadOn()) return BeginRead();
        waiting_ = true;
        return;
    }
    End();
    if (failure == asio::error::eof) return listener_.OnClosedByPeer();
    listener_.OnBroken(failure.message());
}

void AsioLink::Broke(const std::string& reason) {
    if (End()) listener_.OnBroken(reason);
}

void AsioLink::Resume() {
    if (!waiting_.exchange(false)) return;
    asio::post(io_, [this] {
        if (!silent_) BeginRead();
    });
}

void AsioLink::Write(Bytes buffer) {
    asio::post(io_, [this, buffer = std::move(buffer)]() mutable {
        if (!open_) return;
        outgoing_.push_back(std::move(buffer));
        // A longer queue has a write under way, whose completion starts the next. The front stays
        // in the queue until then, because the write refers to its bytes.
        if (outgoing_.size() == 1) WriteNext();
    });
}

void AsioLink::WriteNext() {
    BeginWrite(outgoing_.front(), [this](ErrorCode failure, size_t) {
        if (failure) {
            if (End()) listener_.OnBroken(failure.message());
            return;
        }
        outgoing_.pop_front();
        if (!silent_) listener_.OnWritten();
        if (!outgoing_.empty()) WriteNext();
    });
}

bool AsioLink::End() {
    open_ = false;
    ErrorCode ignored;
    socket_.close(ignored);
    return !std::exchange(silent_, true);
}

}  // namespace tarn
