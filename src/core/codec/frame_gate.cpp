/*
 * Walks a stream chunk by chunk, remembering only a four-byte length and a countdown, so a frame
 * may be cut anywhere between chunks. Once a length is out of range, the gate admits nothing more
 * until Reset.
 */
#include "core/codec/frame_gate.h"

#include <algorithm>

#include "core/codec/packet_frame.h"

namespace tarn {

void FrameGate::Reset(int limit) {
    *this = {};
    limit_ = std::max(limit, PacketFrame::kHeaderSize);
}

size_t FrameGate::Admit(ByteView chunk) {
    if (shut_) return 0;
    size_t at = 0;
    while (at < chunk.size()) {
        if (rest_ > 0) {
            const auto taken = static_cast<size_t>(std::min<std::int64_t>(rest_, std::ssize(chunk) - at));
            at += taken;
            rest_ -= taken;
            continue;
        }
        length_[lengthRead_++] = chunk[at++];
        if (lengthRead_ < length_.size()) continue;
        lengthRead_ = 0;
        const auto total = static_cast<std::int32_t>(std::uint32_t{length_[0]} << 24 | length_[1] << 16 |
                                                     length_[2] << 8 | length_[3]);
        if (total < PacketFrame::kHeaderSize || total > limit_) {
            shut_ = true;
            return at;
        }
        // The length counts itself: a total of 12 leaves 8 bytes to pass, the id among them.
        rest_ = total - std::ssize(length_);
    }
    return at;
}

}  // namespace tarn
