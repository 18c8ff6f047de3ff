#pragma once

#include <algorithm>
#include <optional>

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

// Cuts a byte stream into frames. A frame is taken out before anybody handles it, so a handler that throws
// leaves the rest in step. An announced length reserves nothing: memory grows only with what arrives, and a
// length above the limit is refused as soon as it is read, so at most the limit and one append are pending.
class FrameSplitter {
public:
    static constexpr int kDefaultLimit = 128 << 20;

    // The largest total length that a frame may announce, at least the header's size.
    void SetLimit(int limit) { limit_ = std::max(limit, PacketFrame::kHeaderSize); }
    int Limit() const { return limit_; }

    void Append(ByteView bytes);
    // The next whole frame, or nothing while it is incomplete. A FrameError drops all that is pending.
    std::optional<PacketFrame> Next();

    // The bytes not yet taken out as frames.
    size_t PendingSize() const { return buffer_.size() - start_; }
    void Clear();

private:
    Bytes buffer_;
    size_t start_ = 0;
    int limit_ = kDefaultLimit;
};

}  // namespace tarn
