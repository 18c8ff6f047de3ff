#include "platform/text_encoding.h"

#include "engine/base/strings.h"

namespace tarn {
namespace {

std::string FromUtf16(ByteView bytes, bool bigEndian) {
    constexpr char32_t kHigh = 0xD800, kLow = 0xDC00, kEnd = 0xE000;
    std::u32string text;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const char32_t unit = bigEndian ? bytes[at] << 8 | bytes[at + 1] : bytes[at + 1] << 8 | bytes[at];
        const bool endsPair =
            unit >= kLow && unit < kEnd && !text.empty() && text.back() >= kHigh && text.back() < kLow;
        if (endsPair) {
            text.back() = 0x10000 + ((text.back() - kHigh) << 10) + (unit - kLow);
        } else {
            text.push_back(unit);
        }
    }
    std::ranges::replace_if(
        text, [](char32_t unit) { return unit >= kHigh && unit < kEnd; }, U'\uFFFD');
    return EncodeUtf8(text);
}

}  // namespace

TextEncoding EncodingOf(ByteView content) {
    const std::string_view start = AsText(content).substr(0, 2);
    if (start == "\xEF\xBB") return TextEncoding::Utf8;
    if (start == "\xFF\xFE") return TextEncoding::Utf16LittleEndian;
    if (start == "\xFE\xFF") return TextEncoding::Utf16BigEndian;
    return TextEncoding::Default;
}

std::string DecodeText(ByteView content) {
    const TextEncoding encoding = EncodingOf(content);
    if (encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian) {
        return FromUtf16(content.subspan(2), encoding == TextEncoding::Utf16BigEndian);
    }
    return std::string(WithoutByteOrderMark(AsText(content)));
}

}  // namespace tarn
