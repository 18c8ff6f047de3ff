/*
 * Runs HTTP transfers on libcurl, many at once on a thread of its own or a single one on the
 * caller's. An Exchange ties a Transfer to an easy handle, whose callbacks pass the answer's head
 * and data to the Transfer; End then reports the result. Add queues a Transfer under the mutex and
 * wakes Run, which owns the list of running exchanges. Each round of Run takes in new transfers,
 * ends cancelled ones, resumes paused ones, lets libcurl work and then waits.
 */
#include "engine/web/http_thread.h"

#include <algorithm>
#include <list>
#include <utility>

#include <curl/curl.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/web/transfer.h"

namespace tarn {
namespace {

constexpr long kReceiveBuffer = 200 << 10;

// "bytes 5-9/10", or "bytes */10" beside status 416.
void ReadContentRange(std::string_view text, AnswerHead& head) {
    const size_t blank = text.find(' '), slash = text.find('/');
    // A missing blank is npos, which is greater than any slash position, so this turns it away
    // too.
    if (slash == text.npos || blank > slash) return;
    const std::string_view range = text.substr(blank + 1, slash - blank - 1);
    // For "bytes 5-9/10" the range is "5-9", which gives a start of 5 and a whole length of 10.
    head.rangeStart = ParseLong(range.substr(0, range.find('-')));
    head.wholeLength = ParseLong(text.substr(slash + 1));
}

// One transfer as libcurl sees it.
class Exchange {
public:
    explicit Exchange(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {
        Set(CURLOPT_URL, EscapeUrl(transfer_->url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 32L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a name look-up
        Set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
        Set(CURLOPT_ERRORBUFFER, errorText_);
        // Keeps a proxy's answer to CONNECT away from OnHeaderLine, where its blank line would
        // pass for the end of the server's head.
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnData);
        Set(CURLOPT_WRITEDATA, this);
        FollowEnvironment();
        if (transfer_->stallSeconds > 0) {
            // The transfer fails once it has stayed below one byte a second for stallSeconds.
            Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
            Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(transfer_->stallSeconds));
        }

        if (const auto& body = transfer_->postBody) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
            // libcurl does not copy the body; it stays alive because transfer_ shares ownership of
            // the Transfer.
            Set(CURLOPT_POSTFIELDS, body->empty() ? "" : AsText(*body).data());
        }
        // A name with nothing after the colon removes libcurl's own header, so a large post does
        // not wait for a "100 Continue".
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const auto& [name, value] : transfer_->headers) {
            // libcurl sends a header without a value only when it is written "Name;", as "Name:"
            // would remove it.
            headers_ =
                curl_slist_append(headers_, (value.empty() ? name + ";" : name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
    }
    // libcurl holds pointers to this object and to errorText_, so it must keep its address; the
    // std::list in Run does not move its elements.
    Exchange(const Exchange&) = delete;

    ~Exchange() {
        // The handle still refers to the header list, so it goes first.
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    CURL* Handle() const { return easy_; }
    bool IsCancelled() const { return transfer_->IsCancelled(); }
    // Only the multi loop can go on with a transfer that has paused.
    bool mayPause = false;
    bool IsPaused() const { return paused_; }

    // Multi loop only: lets a paused body come on once its receiver has room.
    void GoOnWhenRoom() {
        if (paused_ && transfer_->HasRoom()) {
            // Cleared before the call, since OnData may set it again from inside.
            paused_ = false;
            curl_easy_pause(easy_, CURLPAUSE_CONT);  // may call OnData, and pause again, at once
        }
    }
    void End(CURLcode code) {
        // The error buffer tells more than the general text for the code, but libcurl does not
        // fill it for every failure.
        transfer_->End(code == CURLE_OK ? "" : *errorText_ ? errorText_ : curl_easy_strerror(code));
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy_, option, value);
    }

    // Trust is the same as for WebSockets, and no proxy can reach this machine's loopback.
    void FollowEnvironment() {
        if (const char* trusted = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, trusted);
        const char* direct = std::getenv("no_proxy");
        if (!direct) direct = std::getenv("NO_PROXY");
        if (direct && direct == std::string_view("*")) return;
        Set(CURLOPT_NOPROXY, fmt::format("localhost,127.0.0.1,::1,{}", direct ? direct : "").c_str());
    }

    std::string_view Header(const char* name) const {
        curl_header* header = nullptr;
        return curl_easy_header(easy_, name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value : "";
    }

    bool EndHead() {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Interim answers and redirects have heads of their own, which are passed over. A 304
        // without a Location counts as final.
        const bool anotherFollows = status < 200 || (status / 100 == 3 && !Header("Location").empty());
        // Trailers after the body can end in a blank line too; hasHead_ keeps them from delivering
        // a second head.
        if (anotherFollows || std::exchange(hasHead_, true)) return true;

        AnswerHead head{.status = static_cast<int>(status)};
        curl_off_t length = -1;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl gives -1 when the length is unknown, and contentLength is then left alone.
        if (length >= 0) head.contentLength = length;
        ReadContentRange(Header("Content-Range"), head);
        return transfer_->TakeHead(head);
    }

    static size_t OnHeaderLine(char* data, size_t, size_t size, Exchange* self) {
        // The blank line closes a head. When TakeHead refuses it, the error value makes libcurl
        // end the transfer.
        return !IsBlank({data, size}) || self->EndHead() ? size : CURL_WRITEFUNC_ERROR;
    }

    static size_t OnData(char* data, size_t, size_t size, Exchange* self) {
        // libcurl keeps the chunk and gives it again when the transfer goes on.
        if (self->mayPause && !self->transfer_->HasRoom() && !self->transfer_->IsCancelled()) {
            self->paused_ = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        return self->transfer_->TakeData(AsBytes({data, size})) ? size : CURL_WRITEFUNC_ERROR;
    }

    std::shared_ptr<Transfer> transfer_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    bool hasHead_ = false, paused_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

void StartLibrary() {
    // The static runs the initialisation once, even with several threads calling; after a failure
    // each further call throws again.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) throw Error("libcurl did not start: {}", curl_easy_strerror(result));
}

}  // namespace

HttpThread::HttpThread() {
    StartLibrary();
    multi_ = curl_multi_init();
    // Started last, because Run uses multi_ from its first round.
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

HttpThread::~HttpThread() {
    thread_.request_stop();
    // Without this, Run could sit in its poll for up to a second before it sees the stop request.
    // The multi handle is freed only after the join.
    Wake();
    thread_.join();
    curl_multi_cleanup(multi_);
}

void HttpThread::Add(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    added_.push_back(std::move(transfer));
    Wake();
}

void HttpThread::Wake() {
    // curl_multi_wakeup may be called from any thread. If no poll is under way the next one
    // returns at once, so a wake-up between two polls is not lost.
    curl_multi_wakeup(multi_);
}

void HttpThread::CarryHere(std::shared_ptr<Transfer> transfer) {
    StartLibrary();
    // mayPause stays false here, so OnData hands over each chunk without asking for room first.
    Exchange exchange(std::move(transfer));
    exchange.End(curl_easy_perform(exchange.Handle()));
}

void HttpThread::Run(std::stop_token stop) {
    std::list<Exchange> running;
    const auto retire = [&](auto isOver, CURLcode code) {
        running.remove_if([&](Exchange& exchange) {
            if (!isOver(exchange)) return false;
            // The handle must leave the multi handle before remove_if destroys the exchange and
            // cleans it up.
            curl_multi_remove_handle(multi_, exchange.Handle());
            exchange.End(code);
            return true;
        });
    };

    while (!stop.stop_requested()) {
        {
            const std::lock_guard lock(mutex_);
            for (auto& added : added_) {
                Exchange& exchange = running.emplace_back(added);
                exchange.mayPause = true;
                curl_multi_add_handle(multi_, exchange.Handle());
            }
            added_.clear();
        }
        // A paused transfer gets no callbacks, so its cancellation is noticed here.
        retire([](Exchange& exchange) { return exchange.IsCancelled(); }, CURLE_ABORTED_BY_CALLBACK);
        for (Exchange& exchange : running) exchange.GoOnWhenRoom();

        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            // The message is invalid once its handle is removed, so handle and result are copied
            // out before retire runs.
            retire([done = message->easy_handle](Exchange& exchange) { return exchange.Handle() == done; },
                   message->data.result);
        }
        // A paused transfer is looked at again soon, whether or not its receiver wakes this thread.
        const bool anyPaused = std::ranges::any_of(running, &Exchange::IsPaused);
        // Waits for network activity or a wake-up, but no longer than 1 ms with a paused transfer
        // and 1000 ms otherwise.
        curl_multi_poll(multi_, nullptr, 0, anyPaused ? 1 : 1000, nullptr);
    }
    // Running transfers are told of the abort and detached here, before the destructor frees the
    // multi handle.
    retire([](Exchange&) { return true; }, CURLE_ABORTED_BY_CALLBACK);
}

}  // namespace tarn
