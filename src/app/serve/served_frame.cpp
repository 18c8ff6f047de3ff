/*
 * Converts between a frame and its bytes: the total length and the id, four bytes each with the
 * high byte first, then the body.
 */
#include "app/serve/served_frame.h"

#include <cstring>

#include <arpa/inet.h>

#include "engine/base/error.h"

namespace tarn {
namespace {

// In network byte order.
struct Header {
    std::uint32_t total, id;
};
constexpr int kHeaderSize = sizeof(Header);

}  // namespace

std::string ServedFrame::Encode() const {
    const Header header{htonl(kHeaderSize + body.size()), htonl(id)};
    return std::string(reinterpret_cast<const char*>(&header), kHeaderSize) + body;
}

std::optional<ServedFrame> ServedFrame::Take(std::string_view& bytes) {
    if (bytes.size() < kHeaderSize) return std::nullopt;
    Header header;
    std::memcpy(&header, bytes.data(), kHeaderSize);
    const auto total = static_cast<std::int32_t>(ntohl(header.total));
    // The length counts the header, so a body of 3 bytes gives 11 and an empty one 8. A length
    // with its top bit set is negative here and throws too.
    if (total < kHeaderSize) throw Error("A frame of length {}", total);
    if (std::ssize(bytes) < total) return std::nullopt;

    ServedFrame frame{static_cast<std::int32_t>(ntohl(header.id)),
                      std::string(bytes.substr(kHeaderSize, total - kHeaderSize))};
    bytes.remove_prefix(total);
    return frame;
}

}  // namespace tarn
