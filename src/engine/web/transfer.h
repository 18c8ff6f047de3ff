#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/web/url.h"
#include "engine/web/web_receiver.h"

namespace tarn {

// The half of a WebRequest that another thread works on: what is asked, and what has come so far.
class Transfer {
public:
    // Fixed once it is sent.
    std::string url;
    std::optional<Bytes> postBody;
    FormFields headers;
    std::shared_ptr<WebReceiver> receiver;
    int stallSeconds = 0;  // 0 for no limit

    // For the thread that carries it. The first two give false when it should stop. While HasRoom is false
    // it stops taking the body for a while.
    bool HasRoom() const { return !receiver || receiver->HasRoom(); }
    bool TakeHead(const AnswerHead& head);
    bool TakeData(ByteView chunk);
    void End(std::string transportError = {});
    // Carries it from a local file, from start to end.
    void ReadFile(const std::string& path);

    // Any thread. Cancel waits for a call into the receiver that is under way.
    void Cancel();
    bool IsCancelled() const { return cancelled_; }
    bool HasEnded() const { return ended_; }
    float Progress() const;

    // To be read once it has ended.
    struct Outcome {
        int status = 0;
        bool isHttpError = false;
        std::string error;
        Bytes body;
    } outcome;

private:
    template <class Call>
    bool Deliver(Call call);

    std::mutex delivering_;
    std::atomic<std::int64_t> received_ = 0, expected_ = 0;
    std::atomic<bool> cancelled_ = false, ended_ = false;
};

}  // namespace tarn
