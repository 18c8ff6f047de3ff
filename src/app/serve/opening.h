#pragma once

#include <optional>
#include <string_view>

namespace tarn {

// What a client speaks, told from its first bytes: a TLS client greeting, an HTTP request line, or else the
// game's frames. Each of the first two takes several bytes, so that a frame whose length or id happens to
// start with 0x16 or a capital letter is still taken for a frame.
enum class Opening { Tls, Http, Frames };

// Nothing while these bytes could still begin either of the first two and more are needed to tell.
std::optional<Opening> RecogniseOpening(std::string_view first);

// The most bytes that RecogniseOpening needs.
inline constexpr size_t kOpeningBytes = 9;

}  // namespace tarn
