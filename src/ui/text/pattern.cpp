#include "ui/text/pattern.h"

#include <re2/re2.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

// The search runs over one byte for each code point, so that its offsets are the text's. To an ASCII pattern
// all other characters are alike, except that wide blanks count as white space.
char StandIn(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    return c == 0xa0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200a) ? '\f' : '\x80';
}

}  // namespace

Pattern::Pattern(const std::string& expression)
    : expression_(std::make_unique<RE2>(expression, RE2::Latin1)) {
    if (!expression_->ok())
        throw Error("The pattern \"{}\" is malformed: {}", expression, expression_->error());
}

Pattern::~Pattern() = default;

std::vector<Pattern::Match> Pattern::FindAll(std::u32string_view text) const {
    std::string bytes(text.size(), 0);
    std::ranges::transform(text, bytes.begin(), StandIn);

    std::vector<Match> matches;
    std::vector<re2::StringPiece> groups(expression_->NumberOfCapturingGroups() + 1);
    const int groupCount = static_cast<int>(groups.size());
    size_t from = 0;
    while (from < bytes.size() &&
           expression_->Match(bytes, from, bytes.size(), RE2::UNANCHORED, groups.data(), groupCount)) {
        Match& match = matches.emplace_back();
        for (const re2::StringPiece& group : groups) {
            const int start = group.data() ? static_cast<int>(group.data() - bytes.data()) : 0;
            match.push_back({start, start + static_cast<int>(group.size())});
        }
        from = std::max<size_t>(match[0].end, from + 1);
    }
    return matches;
}

std::string Utf8Slice(std::u32string_view text, TextRange range) {
    return EncodeUtf8(Slice(text, range));
}

}  // namespace tarn
