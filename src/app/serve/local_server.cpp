#include "app/serve/local_server.h"

#include <condition_variable>
#include <mutex>

#include <fmt/core.h>

#include "app/serve/game_side.h"
#include "app/serve/listener.h"
#include "app/serve/reply_writer.h"
#include "app/serve/startup_sides.h"
#include "engine/base/strings.h"

namespace tarn {

struct LocalServer::Parts final : Site {
    explicit Parts(ServerOptions given) : options(std::move(given)) {}

    ~Parts() override {
        Locked([&] { stopping = true; });
        stallEnded.notify_all();
    }

    template <class Work>
    std::invoke_result_t<Work> Locked(Work work) {
        const std::lock_guard lock(mutex);
        return work();
    }

    bool ServeRequest(const HttpRequest& request, Peer& peer) override {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const Fault fault = TakeFault(request.path);
        const Handler handler = handlers.contains(request.path) ? handlers[request.path] : nullptr;
        const int clearsBefore = faultClears;
        lock.unlock();

        const ReplyWriter writer(request, fault.status ? ErrorPage(fault.status) : Reply(request, handler),
                                 fault);
        std::string line = fmt::format("{} {}", request.method, request.path);
        for (const std::string& detail : {request.Header("Range"), DescribeBridgePost(request)}) {
            if (!detail.empty()) line += fmt::format(" ({})", detail);
        }
        Print(fmt::format("{} -> {}", line, writer.Status()));

        return writer.WriteTo(peer, [&] {
            std::unique_lock stalled(mutex);
            stallEnded.wait(stalled, [&] { return stopping || faultClears != clearsBefore; });
            return !stopping;
        });
    }

    void ServeStream(Peer& peer) override {
        if (const auto handler = Locked([&] { return streamHandler; })) return handler(peer);
        GameSide::ServeStream(peer, [this](const std::string& line) { Print(line); });
    }

    HttpReply Reply(const HttpRequest& request, const Handler& handler) const {
        try {
            if (handler) return handler(request);
            if (request.method != "POST") return AnswerContent(request, options.contentRoot);
            if (request.path == "/check") return AnswerCheck(request, options.knownVersions);
            if (request.path == "/game/frames") return GameSide::AnswerFrames(request);
            if (request.path == "/game/form") return GameSide::AnswerForm(request);
            return DescribeBridgePost(request).empty() ? ErrorPage(404) : HttpReply{.body = "ok"};
        } catch (const std::exception& failure) {
            return {.status = 500, .body = failure.what()};
        }
    }

    Fault TakeFault(std::string_view path) {
        for (Fault& fault : faults) {
            if (fault.times == 0 || !Contains(path, fault.path)) continue;
            if (fault.times > 0) --fault.times;
            return fault;
        }
        return {};
    }

    void Print(const std::string& line) {
        const std::lock_guard lock(printing);
        if (options.print) options.print(line);
    }

    const ServerOptions options;
    const Identity identity = MakeLoopbackIdentity();
    std::mutex printing;

    std::mutex mutex;  // guards the rest
    std::condition_variable stallEnded;
    std::map<std::string, Handler> handlers;
    StreamHandler streamHandler;
    std::vector<Fault> faults;
    std::vector<HttpRequest> requests;
    int faultClears = 0;
    bool stopping = false;

    // Last, so that its threads have ended before anything above goes.
    Listener listener{*this, identity, options.ipv6, options.port};
};

LocalServer::LocalServer(ServerOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {}
LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return parts_->listener.Port();
}

std::string LocalServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", parts_->options.ipv6 ? "[::1]" : "127.0.0.1", Port(), path);
}

std::string LocalServer::Certificate() const {
    return parts_->identity.certificatePem;
}

void LocalServer::Handle(std::string path, Handler handler) {
    parts_->Locked([&] { parts_->handlers[path] = std::move(handler); });
}

void LocalServer::Answer(std::string path, std::string body, int status) {
    Handle(std::move(path),
           [reply = HttpReply{status, std::move(body)}](const HttpRequest&) { return reply; });
}

void LocalServer::HandleStream(StreamHandler handler) {
    parts_->Locked([&] { parts_->streamHandler = std::move(handler); });
}

void LocalServer::AddFault(Fault fault) {
    parts_->Locked([&] { parts_->faults.push_back(std::move(fault)); });
}

void LocalServer::ClearFaults() {
    parts_->Locked([&] {
        parts_->faults.clear();
        ++parts_->faultClears;
    });
    parts_->stallEnded.notify_all();
}

std::vector<HttpRequest> LocalServer::Requests(std::string_view path) const {
    auto found = parts_->Locked([&] { return parts_->requests; });
    std::erase_if(found, [&](const HttpRequest& request) { return !Contains(request.path, path); });
    return found;
}

void LocalServer::ClearRequests() {
    parts_->Locked([&] { parts_->requests.clear(); });
}

}  // namespace tarn
