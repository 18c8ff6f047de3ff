#include "core/codec/packet_frame.h"

#include <climits>
#include <utility>

#include "core/codec/utils.h"

namespace tarn {
namespace {

constexpr size_t kLengthSize = 4;

}  // namespace

Bytes PacketFrame::Encode() const {
    if (body.size() > INT_MAX - kHeaderSize)
        throw Error("A body of {} bytes does not fit a frame", body.size());
    Bytes bytes(kHeaderSize + body.size());
    Utils::Encode32(bytes, 0, static_cast<int>(bytes.size()));
    Utils::Encode32(bytes, kLengthSize, id);
    std::ranges::copy(body, bytes.begin() + kHeaderSize);
    return bytes;
}

void FrameSplitter::Append(ByteView bytes) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + std::exchange(start_, 0));
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<PacketFrame> FrameSplitter::Next() {
    const ByteView pending = ByteView(buffer_).subspan(start_);
    if (pending.size() < kLengthSize) return std::nullopt;

    int total = 0;
    Utils::Decode32(pending, 0, total);
    if (total < PacketFrame::kHeaderSize) {
        Clear();
        throw FrameError("A frame announces a total length of {}", total);
    }
    if (total > limit_) {
        Clear();
        throw FrameError("A frame announces a total length of {}, above the limit of {}", total, limit_);
    }
    if (std::ssize(pending) < total) return std::nullopt;

    PacketFrame frame;
    Utils::Decode32(pending, kLengthSize, frame.id);
    if (std::ssize(pending) > total) {
        frame.body.assign(pending.begin() + PacketFrame::kHeaderSize, pending.begin() + total);
        start_ += total;
    } else {
        // The last frame takes the buffer with it, which spares a large one its copy.
        frame.body = std::exchange(buffer_, {});
        frame.body.erase(frame.body.begin(),
                         frame.body.begin() + std::exchange(start_, 0) + PacketFrame::kHeaderSize);
    }
    return frame;
}

void FrameSplitter::Clear() {
    buffer_ = {};
    start_ = 0;
}

}  // namespace tarn
