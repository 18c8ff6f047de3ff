#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/operation.h"
#include "engine/web/url.h"
#include "engine/web/web_receiver.h"

namespace tarn {

class Transfer;

// One request to an http, https, file:// or jar:file://...!/assets address, or to an absolute path.
//
//   const auto request = WebRequest::Get(url)->Send();
//   co_await request;
//   if (request->Succeeded()) Use(request->Text()); else Complain(request->ErrorText());
//
// Once sent it keeps itself alive until it ends, so it may be sent and forgotten. The bytes move on a thread
// of their own, whatever the frame rate. There is no time-out but SetStallLimit's. Certificates are verified,
// and redirects are followed as long as they stay on http and https. Main thread only, but for SendAndWait.
class WebRequest final : public Operation {
public:
    // Blanks and other characters that cannot stand in an address are escaped here.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, ByteView body,
                                            std::string contentType = "application/octet-stream");
    static std::shared_ptr<WebRequest> PostForm(std::string url, const FormFields& fields);

    explicit WebRequest(std::string url);

    // Before sending. A header replaces an earlier one of its name; a line break in it is an error.
    void SetHeader(std::string name, std::string value);
    // Streams the body of a successful answer into `receiver` instead of keeping it.
    void SetReceiver(std::shared_ptr<WebReceiver> receiver);
    // Before sending: over http and https, the request ends as a network error once nothing has come for
    // `seconds` (at least 1), be it the answer's head or its body.
    void SetStallLimit(int seconds);

    // Starts the request and gives it back. It ends in a later frame.
    std::shared_ptr<WebRequest> Send();
    // Runs the whole request on the calling thread, which may be any thread, and ends it before returning.
    void SendAndWait();
    // Has its transfer look again whether the receiver has room. Any thread.
    void Wake();
    // Ends it at once as a network error. Its receiver is not called again.
    void Abort();
    // Ends it now when its transfer is over, rather than at the start of the next frame, so that a task at
    // the end of a frame sees what has come during it. Gives IsDone().
    bool Poll();

    const std::string& Url() const;
    float Progress() const override;

    // The rest is for a request that has ended. The error text of a status of 400 or more holds code and
    // reason, as in "HTTP 404 Not Found"; a missing local file reads the same.
    bool IsHttpError() const { return httpError_; }
    // No answer, an answer cut short, an abort, or a receiver that threw.
    bool IsNetworkError() const { return IsDone() && !Succeeded() && !httpError_; }
    // 0 when no answer came.
    int Status() const { return status_; }
    // What came, also with an error status.
    const Bytes& Body() const { return body_; }
    Bytes TakeBody() { return std::move(body_); }
    // The body without a byte-order mark.
    std::string Text() const;

private:
    friend class WebClient;
    void RequireUnsent() const;
    void Conclude();

    std::shared_ptr<Transfer> transfer_;
    Bytes body_;
    int status_ = 0;
    bool sent_ = false, httpError_ = false;
};

}  // namespace tarn
