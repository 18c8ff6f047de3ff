#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

// A message frame as the servers see it. They share no framing code with the client, so that a fault in the
// client's cannot cancel out in a test.
struct ServedFrame {
    std::int32_t id = 0;
    std::string body;

    std::string Encode() const;
    // Takes the first frame off `bytes`; none while it is incomplete. A length below 8 throws.
    static std::optional<ServedFrame> Take(std::string_view& bytes);

    bool operator==(const ServedFrame&) const = default;
};

}  // namespace tarn
