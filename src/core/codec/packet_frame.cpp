/*
 * Builds frames for sending and cuts received bytes back into them. Append gathers the eight
 * header bytes, then the body, and queues each finished frame; Next hands them out in order. A bad
 * length is kept as a fault that stops Append, and Next throws it once the good frames are gone,
 * which clears the splitter for a new stream.
 */
#include "core/codec/packet_frame.h"

#include <climits>
#include <utility>

#include <fmt/core.h>

#include "core/codec/utils.h"

namespace tarn {
namespace {

constexpr size_t kLengthSize = 4;

}  // namespace

Bytes PacketFrame::Encode() const {
    // The total goes out as a signed 32-bit integer, header included: a 5-byte body makes a total
    // of 13.
    if (body.size() > INT_MAX - kHeaderSize)
        throw Error("A body of {} bytes does not fit a frame", body.size());
    Bytes bytes(kHeaderSize + body.size());
    Utils::Encode32(bytes, 0, static_cast<int>(bytes.size()));
    Utils::Encode32(bytes, kLengthSize, id);
    std::ranges::copy(body, bytes.begin() + kHeaderSize);
    return bytes;
}

void FrameSplitter::Append(ByteView bytes) {
    while (fault_.empty()) {
        if (headSize_ < head_.size()) {
            if (bytes.empty()) return;
            const size_t taken = std::min(head_.size() - headSize_, bytes.size());
            std::copy_n(bytes.begin(), taken, head_.begin() + static_cast<std::ptrdiff_t>(headSize_));
            // True once per frame, even when the length is split: with 3 bytes held and 2 more
            // taken, 3 is below 4 and 5 is not.
            const bool lengthCame = headSize_ < kLengthSize && headSize_ + taken >= kLengthSize;
            headSize_ += taken;
            bytes = bytes.subspan(taken);
            if (lengthCame) {
                Utils::Decode32(head_, 0, total_);
                if (total_ < PacketFrame::kHeaderSize) {
                    fault_ = fmt::format("A frame announces a total length of {}", total_);
                } else if (total_ > limit_) {
                    fault_ = fmt::format("A frame announces a total length of {}, above the limit of {}",
                                         total_, limit_);
                }
            }
            if (!fault_.empty() || headSize_ < head_.size()) continue;
            body_.reserve(static_cast<size_t>(total_ - PacketFrame::kHeaderSize));
        }
        // Zero for a total of 8, whose frame is then whole with an empty body, even when no bytes
        // are left.
        const size_t taken = std::min(total_ - PacketFrame::kHeaderSize - body_.size(), bytes.size());
        body_.insert(body_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
        bytes = bytes.subspan(taken);
        if (std::ssize(body_) < total_ - PacketFrame::kHeaderSize) return;  // all of `bytes` is taken

        PacketFrame& frame = whole_.emplace_back();
        Utils::Decode32(head_, kLengthSize, frame.id);
        frame.body = std::exchange(body_, {});
        wholeSize_ += static_cast<size_t>(total_);
        // Enough to start the next header: head_ and total_ keep their old values until new bytes
        // overwrite them.
        headSize_ = 0;
    }
}

std::optional<PacketFrame> FrameSplitter::Next() {
    if (whole_.empty()) {
        if (fault_.empty()) return std::nullopt;
        // Moved out first, because Clear empties fault_.
        const std::string fault = std::move(fault_);
        Clear();
        throw FrameError(fault);
    }
    PacketFrame frame = std::move(whole_.front());
    whole_.pop_front();
    wholeSize_ -= frame.body.size() + PacketFrame::kHeaderSize;
    return frame;
}

void FrameSplitter::Clear() {
    // Assigning {} to a vector would keep its capacity.
    std::deque<PacketFrame>().swap(whole_);
    Bytes().swap(body_);
    wholeSize_ = headSize_ = 0;
    fault_.clear();
}

}  // namespace tarn
