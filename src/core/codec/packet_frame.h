#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/error.h"

namespace tarn {

// One message. On the wire: its total length and its id as big-endian 32-bit integers, then the body.
struct PacketFrame {
    static constexpr int kHeaderSize = 8;

    int id = 0;
    Bytes body;

    Bytes Encode() const;
    bool operator==(const PacketFrame&) const = default;
};

// A total length below the header's size or above the limit: the stream cannot be followed beyond it.
class FrameError : public Error {
public:
    using Error::Error;
};

// Cuts a byte stream into frames as it is appended. A frame is taken out before anybody handles it, so a
// handler that throws leaves the rest in step. Each frame's body is gathered in an array of its own, made at
// its announced size once its header has come, and handed out without another copy. A length below the
// header's size or above the limit is refused as soon as it has come: the frames before it are still given
// out, then Next throws. Nothing is reserved beyond the limit, and pages that no byte has reached cost no
// memory.
class FrameSplitter {
public:
    static constexpr int kDefaultLimit = 128 << 20;

    // The largest total length that a frame may announce, at least the header's size. It applies to the
    // frames whose length has not come yet.
    void SetLimit(int limit) { limit_ = std::max(limit, PacketFrame::kHeaderSize); }
    int Limit() const { return limit_; }

    void Append(ByteView bytes);
    // The next whole frame, or nothing while it is incomplete. A FrameError drops all that is pending.
    std::optional<PacketFrame> Next();

    // The bytes not yet taken out as frames.
    size_t PendingSize() const { return wholeSize_ + headSize_ + body_.size(); }
    // Forgets what is pending, and gives its memory back.
    void Clear();

private:
    std::deque<PacketFrame> whole_;
    size_t wholeSize_ = 0;  // their total lengths
    std::array<std::uint8_t, PacketFrame::kHeaderSize> head_{};
    size_t headSize_ = 0;
    int total_ = 0;  // of the frame being gathered, once its header has come
    Bytes body_;
    std::string fault_;
    int limit_ = kDefaultLimit;
};

}  // namespace tarn
