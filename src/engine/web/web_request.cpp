/*
 * Runs requests through a Transfer that is shared with the thread moving the bytes, then copies
 * its outcome into the WebRequest. Send gives the request to WebClient, which holds it in pending_
 * until the Completions phase of a frame finds the transfer ended and calls Conclude. SendAndWait
 * carries the transfer on the calling thread and needs no WebClient. The setters refuse to work
 * after sending, because the carrying thread then reads the same fields without a lock.
 */
#include "engine/web/web_request.h"

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/base/worker_pool.h"
#include "engine/web/http_thread.h"
#include "engine/web/transfer.h"

namespace tarn {

// Keeps the requests that are under way, and ends each in the first frame after its transfer.
class WebClient {
public:
    WebClient() { Service<FrameLoop>().Add(FramePhase::Completions, {this, &WebClient::ConcludeEnded}); }

    void Start(std::shared_ptr<WebRequest> request) {
        const auto& transfer = request->transfer_;
        if (auto path = LocalPathOf(transfer->url)) {
            // The job owns the transfer and the path, so it may outlast the request.
            Service<WorkerPool>().Run([transfer, path = std::move(*path)] { transfer->ReadFile(path); });
        } else {
            // The first address that is not local creates this; reading files never does.
            if (!http_) http_.emplace();
            http_->Add(transfer);
        }
        // This reference keeps a request alive that its caller has forgotten.
        pending_.push_back(std::move(request));
    }

    // Its thread looks again for cancelled transfers and for receivers that have room.
    void Wake() {
        if (http_) http_->Wake();
    }

private:
    void ConcludeEnded() {
        // Callbacks may start more requests, so the list is settled before any of them runs.
        std::vector<std::shared_ptr<WebRequest>> ended;
        std::erase_if(pending_, [&](const auto& request) {
            if (!request->transfer_->HasEnded()) return false;
            ended.push_back(request);
            return true;
        });
        for (const auto& request : ended) Guarded([&] { request->Conclude(); });
    }

    std::vector<std::shared_ptr<WebRequest>> pending_;
    std::optional<HttpThread> http_;
};

WebRequest::WebRequest(std::string url) : transfer_(std::make_shared<Transfer>()) {
    transfer_->url = std::move(url);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, ByteView body, std::string contentType) {
    auto request = Get(std::move(url));
    // Copied, since the view may end with the call: PostForm passes one of a temporary string.
    request->transfer_->postBody.emplace(body.begin(), body.end());
    request->SetHeader("Content-Type", std::move(contentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const FormFields& fields) {
    return Post(std::move(url), AsBytes(EncodeForm(fields)), "application/x-www-form-urlencoded");
}

void WebRequest::SetHeader(std::string name, std::string value) {
    RequireUnsent();
    if ((name + value).find_first_of("\r\n") != name.npos) throw Error("Header {} holds a line break", name);
    // Names match whatever their case, so "content-type" replaces the "Content-Type" that Post has
    // set. The new header goes to the end of the list.
    std::erase_if(transfer_->headers, [&](const auto& old) { return ToLower(old.first) == ToLower(name); });
    transfer_->headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetReceiver(std::shared_ptr<WebReceiver> receiver) {
    RequireUnsent();
    transfer_->receiver = std::move(receiver);
}

void WebRequest::SetStallLimit(int seconds) {
    RequireUnsent();
    if (seconds < 1) throw Error("A stall limit of {} s is below a second", seconds);
    transfer_->stallSeconds = seconds;
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    RequireUnsent();
    sent_ = true;
    Service<WebClient>().Start(Shared<WebRequest>());
    return Shared<WebRequest>();
}

void WebRequest::SendAndWait() {
    RequireUnsent();
    sent_ = true;
    if (const auto path = LocalPathOf(Url())) {
        transfer_->ReadFile(*path);
    } else {
        HttpThread::CarryHere(transfer_);
    }
    // Conclude does not look at HasEnded(), so either way of carrying must have ended the transfer
    // by now.
    Conclude();
}

void WebRequest::Abort() {
    if (IsDone()) return;
    // Cancel returns only after a running call into the receiver, so none is left when Finish
    // reports the end. When the transfer ends later, Conclude finds the request done and leaves
    // this result alone.
    transfer_->Cancel();
    Wake();
    Finish("Request aborted");
}

void WebRequest::Wake() {
    if (auto* client = FindService<WebClient>()) client->Wake();
}

bool WebRequest::Poll() {
    // The request may still be in pending_ afterwards; ConcludeEnded then drops it, and its
    // Conclude does nothing.
    if (sent_ && transfer_->HasEnded()) Conclude();
    return IsDone();
}

const std::string& WebRequest::Url() const {
    return transfer_->url;
}

float WebRequest::Progress() const {
    // A failed or aborted request also gives 1.
    return IsDone() ? 1 : transfer_->Progress();
}

std::string WebRequest::Text() const {
    return std::string(WithoutByteOrderMark(AsText(body_)));
}

void WebRequest::RequireUnsent() const {
    if (sent_) throw Error("The request has been sent already");
}

void WebRequest::Conclude() {
    // Abort, Poll and ConcludeEnded can each get here first. A second run would overwrite body_
    // with what the move below left behind.
    if (IsDone()) return;
    Transfer::Outcome& outcome = transfer_->outcome;
    status_ = outcome.status;
    httpError_ = outcome.isHttpError;
    body_ = std::move(outcome.body);
    // Comes last, so that status and body are in place when the request counts as done.
    Finish(std::move(outcome.error));
}

}  // namespace tarn
