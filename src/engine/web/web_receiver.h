#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/bytes.h"

namespace tarn {

// What an answer says about its body before sending it.
struct AnswerHead {
    int status = 0;
    std::optional<std::int64_t> contentLength;
    // From "Content-Range": where the body starts in the whole file, and that file's size.
    std::optional<std::int64_t> rangeStart, wholeLength;
};

// Takes an answer as it arrives. It is called on the transfer's thread, never after the request has ended.
// An exception from it ends the request with that error.
class WebReceiver {
public:
    virtual ~WebReceiver() = default;

    // Once, for the final answer, whatever its status.
    virtual void OnHead(const AnswerHead& head) = 0;
    // Only for a status of 200 to 299.
    virtual void OnData(ByteView chunk) = 0;
    // Any thread. While false, the transfer waits, as the server's flow control lets it. Its thread looks
    // again within a millisecond; WebRequest::Wake has it look at once.
    virtual bool HasRoom() const { return true; }
};

}  // namespace tarn
