#pragma once

#include <functional>

#include "app/serve/http_message.h"
#include "app/serve/peer.h"

namespace tarn {

// A short page that names the status.
HttpReply ErrorPage(int status);

// Puts one reply on the wire, as its request's range and a fault (which may be an empty one) shape it.
class ReplyWriter {
public:
    ReplyWriter(const HttpRequest& request, HttpReply reply, Fault fault);

    int Status() const { return reply_.status; }

    // False when the connection must end here. `stall` waits out a stall and tells whether to go on.
    bool WriteTo(Peer& peer, const std::function<bool()>& stall) const;

private:
    void SelectRange(std::string_view range);
    std::string Head() const;

    HttpReply reply_;
    Fault fault_;
    bool headOnly_;
    std::int64_t first_ = 0, length_ = 0;  // the piece of the body that is sent
};

}  // namespace tarn
