/*
 * Converts text to and from percent escapes and form fields, and maps local addresses to file
 * paths. It works byte by byte, so a character of several UTF-8 bytes becomes several escapes.
 * PercentDecode and EscapeUrl share LeadingEscape, so they agree on what counts as an escape.
 */
#include "engine/web/url.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/application.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The byte that `text` starts with the escape of.
std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // The parse must reach the end of both digits: "%41" gives 'A', while "%4G" stops at the G and
    // counts as no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string DecodeFormText(std::string_view text) {
    // Pluses go first, or a '+' decoded from "%2B" would turn into a blank too. "a+b%2Bc" gives "a
    // b+c".
    return PercentDecode(ReplaceAll(text, "+", " "));
}

// An iPhone calls the folder of the streaming assets "Raw".
std::string InStreamingAssetsIfRaw(std::string path) {
    const std::string raw = App().dataPath + "/Raw/";
    if (App().platform != Platform::IPhone || !path.starts_with(raw)) return path;
    return App().StreamingAssetsPath() + "/" + path.substr(raw.size());
}

}  // namespace

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += PercentEncode(name, "-_.~") + '=' + PercentEncode(value, "-_.~");
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    for (const std::string& field : Split(text, "&")) {
        if (field.empty()) continue;
        const size_t equals = field.find('=');
        // Without a '=', npos makes the whole field the name. "a&b=1=2" gives "a" with an empty
        // value and "b" with "1=2".
        fields.emplace_back(DecodeFormText(field.substr(0, equals)),
                            equals == field.npos ? "" : DecodeFormText(field.substr(equals + 1)));
    }
    return fields;
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    std::string result;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || kept.find(c) != kept.npos) {
            result += c;
        } else {
            // The cast keeps bytes from 0x80 up from being formatted as negative numbers where
            // char is signed.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        result += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

std::string EscapeUrl(std::string_view url) {
    std::string result;
    for (; !url.empty(); url.remove_prefix(1)) {
        // Of an escape only the '%' is copied here; its digits follow in the next two turns as
        // plain characters. "a b%20c%" gives "a%20b%20c%25".
        result += LeadingEscape(url) ? "%" : PercentEncode(url.substr(0, 1), "-_.~:/?#[]@!$&'()*+,;=");
    }
    return result;
}

std::optional<std::string> LocalPathOf(std::string_view url) {
    constexpr std::string_view kFile = "file://", kArchive = "jar:file://", kAssets = "!/assets";

    // The query is cut off before decoding, so an escaped "%3F" can still put a '?' into a file
    // name.
    url = url.substr(0, url.find('?'));
    if (url.starts_with('/')) return std::string(url);
    if (url.starts_with(kFile)) return InStreamingAssetsIfRaw(PercentDecode(url.substr(kFile.size())));
    if (const size_t assets = url.find(kAssets); url.starts_with(kArchive) && assets != url.npos) {
        return App().StreamingAssetsPath() + PercentDecode(url.substr(assets + kAssets.size()));
    }
    return std::nullopt;
}

}  // namespace tarn
