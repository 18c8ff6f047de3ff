#pragma once

#include <array>
#include <cstdint>

#include "engine/base/bytes.h"

namespace tarn {

// Follows the frames of a stream as it is read, before the main thread frames it, and keeps back all that
// comes after a length that no frame may have. Its bytes, up to that length, still go on, so that the main
// thread finds the fault as it would otherwise; what waits for the main thread stays within the limit and
// one read, however long it is busy.
class FrameGate {
public:
    // For a new stream whose frames may be `limit` bytes long at most.
    void Reset(int limit);
    // How many of the first bytes of `chunk` go on: all of them, up to that length.
    size_t Admit(ByteView chunk);
    bool IsShut() const { return shut_; }

private:
    int limit_ = 0;
    std::array<std::uint8_t, 4> length_{};
    size_t lengthRead_ = 0;
    std::int64_t rest_ = 0;  // of the frame's bytes after its length
    bool shut_ = false;
};

}  // namespace tarn
