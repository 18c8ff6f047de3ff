#include "app/serve/opening.h"

namespace tarn {
namespace {

enum class Match { No, Maybe, Yes };

// A record of the handshake kind, of TLS 1.0 to 1.3, no longer than a record may be, holding a greeting.
Match TlsGreeting(std::string_view bytes) {
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    constexpr size_t kNeeded = 6;
    constexpr unsigned kLongestRecord = (1 << 14) + 2048;
    if (bytes.size() > 0 && at(0) != 0x16) return Match::No;
    if (bytes.size() > 1 && at(1) != 0x03) return Match::No;
    if (bytes.size() > 2 && at(2) > 0x04) return Match::No;
    if (bytes.size() > 4) {
        const unsigned length = at(3) << 8 | at(4);
        if (length == 0 || length > kLongestRecord) return Match::No;
    }
    if (bytes.size() > 5 && at(5) != 0x01) return Match::No;
    return bytes.size() >= kNeeded ? Match::Yes : Match::Maybe;
}

// A method of three to seven capitals, a space and a path.
Match RequestLine(std::string_view bytes) {
    constexpr size_t kShortest = 3, kLongest = 7;
    size_t letters = 0;
    while (letters < bytes.size() && bytes[letters] >= 'A' && bytes[letters] <= 'Z') ++letters;
    if (letters > kLongest) return Match::No;
    if (letters == bytes.size()) return Match::Maybe;
    if (bytes[letters] != ' ' || letters < kShortest) return Match::No;
    if (letters + 1 == bytes.size()) return Match::Maybe;
    return bytes[letters + 1] == '/' ? Match::Yes : Match::No;
}

}  // namespace

std::optional<Opening> RecogniseOpening(std::string_view first) {
    const Match tls = TlsGreeting(first), http = RequestLine(first);
    if (tls == Match::Yes) return Opening::Tls;
    if (http == Match::Yes) return Opening::Http;
    if (tls == Match::Maybe || http == Match::Maybe) return std::nullopt;
    return Opening::Frames;
}

}  // namespace tarn
