#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "core/codec/packet_frame.h"
#include "engine/base/services.h"

namespace tarn {

// The longest frame, header included, that the game server may send over the stream, in the reply to a post
// or to the version check. A setting of the player, not of the script; each connection and each post keeps
// the value that held when it began.
struct FrameLimit {
    static int& Current() { return Service<FrameLimit>().bytes; }
    int bytes = FrameSplitter::kDefaultLimit;
};

// What a reader of the game server, on a thread of its own, has handed to the main thread and the main
// thread has not yet taken out as frames: bytes queued for it, and the start of a frame it keeps. The reader
// stops reading while that passes a high-water mark, a little above the longest frame, so that memory holds
// no more than a frame and some; the main thread lets it read on in a later frame, once it is below the mark
// again. A stalled reader leaves the rest to the server's flow control. Any thread.
class Backlog {
public:
    static constexpr std::int64_t kRoomAboveLimit = 4 << 20;
    // Nor does a reader give the main thread more than this between two frames, so that a flood keeps the
    // frames short; a frame at the limit takes a few frames to come.
    static constexpr std::int64_t kMostInAFrame = 8 << 20;

    static std::int64_t MarkFor(int limit) { return std::int64_t{limit} + kRoomAboveLimit; }
    static std::int64_t MostInAFrameFor(int limit) { return std::min(MarkFor(limit), kMostInAFrame); }

    void SetMark(std::int64_t mark) { mark_ = mark; }
    bool HasRoom() const { return queued_ + kept_ < mark_; }
    std::int64_t Size() const { return queued_ + kept_; }

    // The reader's thread.
    void Queue(std::int64_t bytes) { queued_ += bytes; }
    // Main thread: queued bytes that it has taken on, and how many of those it keeps unframed now.
    void Take(std::int64_t bytes) { queued_ -= bytes; }
    void Keep(std::int64_t bytes) { kept_ = bytes; }

private:
    std::atomic<std::int64_t> queued_ = 0, kept_ = 0, mark_ = MarkFor(FrameSplitter::kDefaultLimit);
};

}  // namespace tarn
