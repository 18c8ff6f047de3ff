/*
 * Carries the link's bytes over plain TCP as they are, with reads into one reused buffer that
 * Received passes on before the next read begins.
 */
#include <boost/asio/write.hpp>

#include "net/link/asio_link.h"

namespace tarn {
namespace {

class TcpLink final : public AsioLink {
public:
    TcpLink(const std::string& host, int port, LinkListener& listener) : AsioLink(listener) {
        Start(host, port);
    }
    ~TcpLink() override { Stop(); }

private:
    void Handshake() override { Opened({}); }

    void BeginRead() override {
        socket_.async_read_some(boost::asio::buffer(buffer_), [this](ErrorCode failure, size_t size) {
            Received(failure, ByteView(buffer_).first(size));
        });
    }

    void BeginWrite(const Bytes& buffer, Completion done) override {
        // Completes once the whole buffer is out or the write has failed, so buffers queued one
        // after another cannot mix.
        boost::asio::async_write(socket_, boost::asio::buffer(buffer), std::move(done));
    }

    Bytes buffer_ = Bytes(64 << 10);
};

}  // namespace

std::unique_ptr<Link> OpenTcpLink(const std::string& host, int port, LinkListener& listener) {
    return std::make_unique<TcpLink>(host, port, listener);
}

}  // namespace tarn
