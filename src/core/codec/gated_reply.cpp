/*
 * Runs each chunk of a reply through the gate, queues the admitted part, and hands the pieces to
 * the main thread under a lock. The backlog's count goes up here; the caller of Take lowers it.
 */
#include "core/codec/gated_reply.h"

#include "engine/base/error.h"

namespace tarn {

GatedReply::GatedReply(int limit, std::shared_ptr<Backlog> backlog, std::optional<std::int64_t> longestBody)
    : mostInAFrame_(Backlog::MostInAFrameFor(limit)),
      backlog_(std::move(backlog)),
      longestBody_(longestBody) {
    gate_.Reset(limit);
}

void GatedReply::OnHead(const AnswerHead& head) {
    // An absent length compares below any number and passes, as does the length of an answer
    // outside 2xx.
    if (longestBody_ && head.status / 100 == 2 && head.contentLength > *longestBody_) {
        throw Error("The reply announces {} bytes, more than the {} that it may have", *head.contentLength,
                    *longestBody_);
    }
}

void GatedReply::OnData(ByteView chunk) {
    const size_t admitted = gate_.Admit(chunk);
    if (admitted > 0) {
        Bytes piece(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(admitted));
        // Counted before the piece can be seen, so that the main thread cannot take bytes off the
        // count before they are on it.
        backlog_->Queue(std::ssize(piece));
        const std::lock_guard lock(mutex_);
        pieces_.push_back(std::move(piece));
    }
    // Thrown only once the bytes up to the bad length are queued, so that Take can still give them
    // out.
    if (gate_.IsShut()) throw Error("The reply announces a frame longer than any may be");
}

bool GatedReply::HasPending() {
    const std::lock_guard lock(mutex_);
    return !pieces_.empty();
}

std::deque<Bytes> GatedReply::Take() {
    std::deque<Bytes> taken;
    const std::lock_guard lock(mutex_);
    for (std::int64_t size = 0; !pieces_.empty() && size < mostInAFrame_; pieces_.pop_front()) {
        size += std::ssize(pieces_.front());
        taken.push_back(std::move(pieces_.front()));
    }
    if (!taken.empty()) given_ = true;
    return taken;
}

}  // namespace tarn
