#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "core/codec/backlog.h"
#include "core/codec/frame_gate.h"
#include "engine/web/web_receiver.h"

namespace tarn {

// The body of a reply made of frames, kept as it comes until the main thread takes it. It follows the frames
// and ends the reply at a length that no frame may have, rather than take what the server sends after it,
// and holds the transfer back while the backlog has no room. The main thread takes what has come once a
// frame, frames it, and then gives the backlog its count.
class GatedReply final : public WebReceiver {
public:
    // A reply longer than `longestBody`, when given, is refused as soon as its length is announced.
    GatedReply(int limit, std::shared_ptr<Backlog> backlog, std::optional<std::int64_t> longestBody = {});

    void OnHead(const AnswerHead& head) override;
    void OnData(ByteView chunk) override;
    bool HasRoom() const override { return backlog_->HasRoom(); }

    // Main thread. What has come since the last call, in the pieces in which it came, up to a frame's share
    // and one piece; the caller takes each off the backlog's queue once it has framed it.
    std::deque<Bytes> Take();
    // Whether bytes wait for Take.
    bool HasPending();
    // Whether it has given bytes to the main thread at all.
    bool HasGiven() const { return given_; }

private:
    FrameGate gate_;
    std::int64_t mostInAFrame_;
    std::shared_ptr<Backlog> backlog_;
    std::optional<std::int64_t> longestBody_;
    std::mutex mutex_;
    std::deque<Bytes> pieces_;
    bool given_ = false;
};

}  // namespace tarn
