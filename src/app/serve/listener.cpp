#include "app/serve/listener.h"

#include <list>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "app/serve/opening.h"
#include "engine/base/strings.h"
#include "engine/web/url.h"

namespace tarn {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Socket = asio::ip::tcp::socket;
using TlsStream = asio::ssl::stream<Socket&>;
using WebSocket = beast::websocket::stream<TlsStream&>;
using Message = beast::http::request<beast::http::string_body>;

constexpr size_t kLargestRequest = 256 << 20;

// A child process that held a copy would keep the socket open after we close it.
void KeepFromChildren(int descriptor) {
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

template <class Stream>
class StreamPeer final : public Peer {
public:
    StreamPeer(Stream& stream, Socket& socket) : stream_(stream), socket_(socket) {}

    std::string Read() override {
        std::string bytes;
        beast::error_code ended;
        while (bytes.empty() && !ended) {
            bytes.resize(64 << 10);
            bytes.resize(stream_.read_some(asio::buffer(bytes), ended));
        }
        return bytes;
    }

    bool Write(std::string_view bytes) override {
        beast::error_code ended;
        if constexpr (std::is_same_v<Stream, WebSocket>) {
            stream_.write(asio::buffer(bytes), ended);
        } else {
            asio::write(stream_, asio::buffer(bytes), ended);
        }
        return !ended;
    }

    void Reset() override {
        wasReset = true;
        // Behind Asio's back, which would undo the option before it closes the socket.
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket_.native_handle(), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    }

    void WaitForEnd() override {
        pollfd ended{socket_.native_handle(), POLLRDHUP, 0};
        poll(&ended, 1, -1);
    }

    bool wasReset = false;

private:
    Stream& stream_;
    Socket& socket_;
};

HttpRequest ToRequest(Message message) {
    const std::string target(message.target());
    const size_t query = target.find('?');
    HttpRequest request{.method = std::string(message.method_string()),
                        .path = PercentDecode(target.substr(0, query)),
                        .query = query == target.npos ? "" : target.substr(query + 1),
                        .body = std::move(message.body())};
    for (const auto& header : message) {
        request.headers[ToLower(std::string(header.name_string()))] = std::string(header.value());
    }
    return request;
}

void ServeWebSocket(Site& site, TlsStream& stream, const Message& upgrade) {
    WebSocket webSocket(stream);
    webSocket.binary(true);
    webSocket.auto_fragment(false);
    webSocket.read_message_max(0);
    webSocket.accept(upgrade);
    StreamPeer peer(webSocket, stream.next_layer());
    site.ServeStream(peer);
    if (!peer.wasReset && webSocket.is_open()) webSocket.close(beast::websocket::close_code::normal);
}

template <class Stream>
void ServeHttp(Site& site, Stream& stream, Socket& socket) {
    StreamPeer peer(stream, socket);
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
        beast::http::request_parser<beast::http::string_body> parser;
        parser.body_limit(kLargestRequest);
        beast::http::read(stream, buffer, parser);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            if (beast::websocket::is_upgrade(parser.get()) && parser.get().target() == "/ws") {
                return ServeWebSocket(site, stream, parser.get());
            }
        }
        keepAlive = parser.keep_alive();
        keepAlive &= site.ServeRequest(ToRequest(parser.release()), peer);
    }
}

// Peeks until the client's first bytes tell what it speaks. A client that has ended or stalled this early
// speaks frames, the one way of speaking that fits so few bytes.
Opening PeekOpening(Socket& socket) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::array<char, kOpeningBytes> first;
    while (true) {
        beast::error_code ended;
        // Blocks until something has come, then returns at once while nothing more does.
        const size_t size = socket.receive(asio::buffer(first), Socket::message_peek, ended);
        if (const auto opening = RecogniseOpening({first.data(), size})) return *opening;
        if (ended || std::chrono::steady_clock::now() > end) return Opening::Frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Serve(Site& site, Socket& socket, asio::ssl::context& tls) {
    socket.set_option(asio::ip::tcp::no_delay(true));
    switch (PeekOpening(socket)) {
        case Opening::Tls: {
            TlsStream stream(socket, tls);
            stream.handshake(TlsStream::server);
            ServeHttp(site, stream, socket);
            break;
        }
        case Opening::Http:
            ServeHttp(site, socket, socket);
            break;
        case Opening::Frames: {
            StreamPeer peer(socket, socket);
            site.ServeStream(peer);
        }
    }
}

}  // namespace

class Listener::Acceptor {
public:
    Acceptor(Site& site, const Identity& identity, const asio::ip::tcp::endpoint& endpoint)
        : site_(site), acceptor_(io_, endpoint), port_(acceptor_.local_endpoint().port()) {
        KeepFromChildren(acceptor_.native_handle());
        tls_.use_certificate_chain(asio::buffer(identity.certificatePem));
        tls_.use_private_key(asio::buffer(identity.keyPem), asio::ssl::context::pem);
        thread_ = std::jthread([this](std::stop_token stop) { Accept(stop); });
    }

    // Shutting a socket down wakes the thread that is blocked on it.
    ~Acceptor() {
        thread_.request_stop();
        shutdown(acceptor_.native_handle(), SHUT_RDWR);
        thread_.join();
        {
            const std::lock_guard lock(mutex_);
            for (const Connection& connection : connections_) {
                if (connection.descriptor >= 0) shutdown(connection.descriptor, SHUT_RDWR);
            }
        }
        connections_.clear();
    }

    int Port() const { return port_; }

private:
    struct Connection {
        int descriptor;  // a copy of the socket's that only we close; -1 once it is over
        std::jthread thread;
    };

    void Accept(std::stop_token stop) {
        while (!stop.stop_requested()) {
            beast::error_code failure;
            Socket socket = acceptor_.accept(failure);
            if (failure) continue;
            KeepFromChildren(socket.native_handle());

            const std::lock_guard lock(mutex_);
            connections_.remove_if([](const Connection& connection) { return connection.descriptor < 0; });
            Connection& connection = connections_.emplace_back();
            connection.descriptor = fcntl(socket.native_handle(), F_DUPFD_CLOEXEC, 0);
            connection.thread = std::jthread([this, &connection, socket = std::move(socket)]() mutable {
                Run(connection, std::move(socket));
            });
        }
    }

    void Run(Connection& connection, Socket socket) {
        try {
            Serve(site_, socket, tls_);
        } catch (const std::exception&) {
            // The client has gone or spoke nonsense; either ends this connection alone.
        }
        const std::lock_guard lock(mutex_);
        close(std::exchange(connection.descriptor, -1));
    }

    Site& site_;
    asio::io_context io_;
    asio::ssl::context tls_{asio::ssl::context::tls_server};
    asio::ip::tcp::acceptor acceptor_;
    const int port_;
    std::mutex mutex_;
    std::list<Connection> connections_;
    std::jthread thread_;
};

Listener::Listener(Site& site, const Identity& identity, bool ipv6, int port)
    : acceptor_(std::make_unique<Acceptor>(
          site, identity,
          asio::ip::tcp::endpoint(asio::ip::make_address(ipv6 ? "::1" : "127.0.0.1"), port))) {}

Listener::~Listener() = default;

int Listener::Port() const {
    return acceptor_->Port();
}

}  // namespace tarn
