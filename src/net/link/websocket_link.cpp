#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/core.h>

#include "net/link/asio_link.h"

namespace tarn {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;

// The system's authorities, or those of SSL_CERT_FILE.
asio::ssl::context VerifyingContext() {
    asio::ssl::context context(asio::ssl::context::tls_client);
    context.set_default_verify_paths();
    context.set_verify_mode(asio::ssl::verify_peer);
    return context;
}

class WebSocketLink final : public AsioLink {
public:
    WebSocketLink(const std::string& host, int port, LinkListener& listener)
        : AsioLink(listener),
          host_(host),
          authority_(host.find(':') == host.npos ? fmt::format("{}:{}", host, port)
                                                 : fmt::format("[{}]:{}", host, port)) {
        Start(host, port);
    }
    ~WebSocketLink() override { Stop(); }

private:
    using Stream = websocket::stream<asio::ssl::stream<asio::ip::tcp::socket&>, /*deflateSupported=*/false>;

    void Handshake() override {
        // Made here, because loading the authorities would hold up a frame.
        tls_.emplace(VerifyingContext());
        stream_.emplace(socket_, *tls_);
        stream_->binary(true);
        stream_->auto_fragment(false);
        stream_->read_message_max(0);  // a message of any length comes in pieces
        if (!ExpectHost()) return Opened(asio::error::invalid_argument);

        stream_->next_layer().async_handshake(asio::ssl::stream_base::client, [this](ErrorCode failure) {
            if (failure) return Opened(failure);
            stream_->async_handshake(authority_, "/ws", [this](ErrorCode refusal) { Opened(refusal); });
        });
    }

    bool ExpectHost() {
        SSL* ssl = stream_->next_layer().native_handle();
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host_.c_str())) return true;
        return SSL_set_tlsext_host_name(ssl, host_.c_str()) && SSL_set1_host(ssl, host_.c_str());
    }

    void BeginRead() override {
        message_.clear();
        ReadPiece();
    }

    // A message grows by what has come, a read at a time, and is passed on when it ends or reaches the
    // longest piece. The frames in it are the listener's to follow.
    void ReadPiece() {
        constexpr size_t kReadSize = 64 << 10;
        stream_->async_read_some(message_, kReadSize, [this](ErrorCode failure, size_t) {
            if (failure == websocket::error::closed) failure = asio::error::eof;
            if (failure) message_ = boost::beast::flat_buffer();  // gives the memory back
            if (!failure && !stream_->is_message_done() && message_.size() < kLongestPiece)
                return ReadPiece();
            Received(failure, {static_cast<const std::uint8_t*>(message_.data().data()), message_.size()});
        });
    }

    void BeginWrite(const Bytes& buffer, Completion done) override {
        stream_->async_write(asio::buffer(buffer), std::move(done));
    }

    void BeginGoodbye() override {
        stream_->async_close(websocket::close_code::normal, [](ErrorCode) {});
    }

    std::string host_, authority_;
    std::optional<asio::ssl::context> tls_;
    std::optional<Stream> stream_;
    boost::beast::flat_buffer message_;
};

}  // namespace

std::unique_ptr<Link> OpenWebSocketLink(const std::string& host, int port, LinkListener& listener) {
    return std::make_unique<WebSocketLink>(host, port, listener);
}

}  // namespace tarn
