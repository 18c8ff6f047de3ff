/*
 * Splits, joins, trims, parses and re-encodes text without looking at the locale. The line
 * splitter and ReplaceAll are built on Split, and the number parsers share one template over
 * std::from_chars. Trim and WithoutByteOrderMark return views, so the caller's text must outlive
 * what they return; the others return values of their own.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace tarn {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+5" gives 5, while "+-5"
    // keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over, as in "12x", fails like a number that is out of range or missing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and stay as they
        // are.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it is ruled out first and the text stays
    // whole.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = Split(WithoutByteOrderMark(text), "\n");
    // Split always returns a piece, so back() exists. "a\r\nb\n" gives "a" and "b", and empty text
    // gives no lines.
    if (lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string FillSlots(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (const char *at = pattern.data(), *end = at + pattern.size(); at != end; ++at) {
        if (*at == '{') {
            // Stays out of range when no number follows the brace, so that the brace is then
            // copied as text. With two values, "{1}" is filled and "{2}" is kept.
            size_t slot = values.size();
            const char* close = std::from_chars(at + 1, end, slot).ptr;
            if (slot < values.size() && close != end && *close == '}') {
                text += values[slot];
                at = close;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (auto at = text.begin(); at != text.end();) {
        // Each round copies the valid stretch, then puts one U+FFFD for the bad byte and the
        // continuation bytes after it. E2 82 41 becomes U+FFFD and "A".
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(result));
        at = invalid;
        if (at == text.end()) break;
        result += U'\uFFFD';
        do ++at;
        while (at != text.end() && (*at & 0xC0) == 0x80);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) {
        // The unchecked append tests nothing itself, so surrogates and values past U+10FFFF are
        // replaced first.
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::unchecked::append(valid ? c : U'\uFFFD', std::back_inserter(result));
    }
    return result;
}

}  // namespace tarn
