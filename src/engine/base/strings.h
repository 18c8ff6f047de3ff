#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Letter case and white space are those of ASCII, and no locale plays a part.
namespace tarn {

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// Empty pieces are kept, so the result has at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Lines end in "\n" or "\r\n"; a last line break starts no further line. A byte-order mark is dropped.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Fills the slots {0}, {1}, ... of a pattern that comes from data. Other braces stay as they are.
std::string FillSlots(std::string_view pattern, const std::vector<std::string>& values);

// The whole text, white space around it aside, must be the number, or "true" or "false" in any case.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

// Malformed input becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tarn
