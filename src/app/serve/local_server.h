#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/serve/http_message.h"
#include "app/serve/peer.h"

namespace tarn {

struct ServerOptions {
    std::filesystem::path contentRoot;              // without one, every GET is a 404
    int port = 0;                                   // 0 for a free one
    bool ipv6 = false;                              // on ::1 instead of 127.0.0.1
    std::vector<std::string> knownVersions;         // what the check side knows; when empty, every version
    std::function<void(const std::string&)> print;  // hears one line per request, one at a time
};

// Stands in for every outside server, on one loopback port, from its own threads, for as long as it lives.
// A connection's first byte tells HTTP, TLS and game frames apart.
//
//   GET  /PATH                          content: the file under the root, with ranges
//   POST /check                         version check: message 511 in, 512 out
//   POST /bridge/actionPointOption.do   bridge: a row's server address is Url("/bridge/account.do")
//   POST /bridge/client/error/push
//   POST /robot/send                    group-chat robot
//   POST /game/frames, /game/form       game: see game_side.h
//   TCP, and secure WebSocket at /ws    game: a stream of frames
//
// Any thread may call it. Handlers run on the connections' threads.
class LocalServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    using StreamHandler = std::function<void(Peer&)>;

    // It is listening when this returns. Throws when the port is taken.
    explicit LocalServer(ServerOptions options = {});
    ~LocalServer();

    int Port() const;
    // "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(std::string_view path = "/") const;
    // The self-signed certificate that it shows, as PEM: made anew for each server, for 127.0.0.1 and ::1.
    std::string Certificate() const;

    // Answers this exact path, for every method, in place of the built-in sides.
    void Handle(std::string path, Handler handler);
    void Answer(std::string path, std::string body, int status = 200);
    // Serves game streams in place of the game side. The connection ends when the handler returns. Over
    // TCP it is called once the client has sent its first byte.
    void HandleStream(StreamHandler handler);

    // server.AddFault({.path = "script.dat", .cutAfter = 1000});  The first that fits a request applies.
    void AddFault(Fault fault);
    void ClearFaults();

    // The HTTP requests so far whose path holds this text, in order of arrival.
    std::vector<HttpRequest> Requests(std::string_view path = {}) const;
    void ClearRequests();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tarn
