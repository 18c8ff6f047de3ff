/*
 * Turns a text into one style per character, in two passes. The first finds the tags and pairs
 * each closing one with the latest open one of its kind. The second walks the surviving tags in
 * order, styling the stretches between them with what is open at that point. Indices in the result
 * match indices in the text, because the characters of tags get entries too.
 */
#include "engine/ui/text/rich_text.h"

#include <array>
#include <optional>

#include "engine/base/strings.h"

namespace tarn {
namespace {

constexpr float kMaxSize = 1000;

// The first four values index kClosingTags and the arrays of open tags. kQuad has no partner and
// must stay behind them, outside those arrays.
enum TagKind { kBold, kItalic, kColor, kSize, kQuad };
constexpr std::u32string_view kClosingTags[] = {U"</b>", U"</i>", U"</color>", U"</size>"};

struct Tag {
    TagKind kind;
    bool closes = false, paired = false;
    size_t start = 0, length = 0;
    Color color;
    std::optional<float> size;
    float aspect = 1;
};

// The prefix carries its leading space and equals sign. The value ends at a space, slash or
// bracket: " size=" in "<quad size=24 width=2/>" yields 24.
std::optional<float> Attribute(std::string_view tag, std::string_view prefix) {
    const size_t at = tag.find(prefix);
    if (at == tag.npos) return std::nullopt;
    const std::string_view rest = tag.substr(at + prefix.size());
    return ParseFloat(rest.substr(0, rest.find_first_of(" />")));
}

// `tag` runs from "<" to ">".
std::optional<Tag> ParseTag(std::u32string_view tag) {
    for (const TagKind kind : {kBold, kItalic, kColor, kSize}) {
        if (tag == kClosingTags[kind]) return Tag{.kind = kind, .closes = true};
    }
    if (tag == U"<b>") return Tag{kBold};
    if (tag == U"<i>") return Tag{kItalic};

    // Drops the first `from` characters and the closing bracket: "<color=red>" has 11, so 11 - 7 -
    // 1 = 3 remain, "red".
    const auto value = [tag](size_t from) { return EncodeUtf8(tag.substr(from, tag.size() - from - 1)); };
    if (tag.starts_with(U"<color=")) {
        if (const auto color = Color::Parse(value(7))) return Tag{.kind = kColor, .color = *color};
    } else if (tag.starts_with(U"<size=")) {
        if (const auto size = ParseFloat(value(6))) return Tag{.kind = kSize, .size = size};
    } else if (tag.starts_with(U"<quad ")) {
        const std::string text = EncodeUtf8(tag);
        const float aspect = Attribute(text, " width=").value_or(1);
        return Tag{.kind = kQuad,
                   .paired = true,
                   .size = Attribute(text, " size="),
                   .aspect = aspect > 0 ? std::min(aspect, kMaxSize) : 0};
    }
    return std::nullopt;
}

std::vector<Tag> FindTags(std::u32string_view text) {
    std::vector<Tag> tags;
    std::array<std::vector<size_t>, 4> open;
    size_t start = text.npos;
    for (size_t i = 0; i < text.size(); ++i) {
        // A later "<" replaces an earlier one, so in "1 < 2 <b>" the tag is still found.
        if (text[i] == '<') start = i;
        if (text[i] != '>' || start == text.npos) continue;
        const size_t from = std::exchange(start, text.npos);
        std::optional<Tag> tag = ParseTag(text.substr(from, i + 1 - from));
        if (!tag) continue;
        tag->start = from;
        tag->length = i + 1 - from;
        if (tag->closes && !open[tag->kind].empty()) {
            // Indices are kept, not pointers, since `tags` grows. Kinds pair independently, so
            // "<b><i></b></i>" yields two pairs.
            tag->paired = tags[open[tag->kind].back()].paired = true;
            open[tag->kind].pop_back();
        } else if (!tag->closes && tag->kind != kQuad) {
            open[tag->kind].push_back(tags.size());
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
    return tags;
}

// Line feed and tab are tested first, as both lie below the space and would otherwise be hidden.
CharacterKind KindOf(char32_t c) {
    if (c == '\n') return CharacterKind::LineBreak;
    if (c == ' ' || c == '\t' || c == 0x3000) return CharacterKind::Blank;
    const bool unseen = c < ' ' || c == 0x7f || (c >= 0x200b && c <= 0x200f) || c == 0xfe0f || c == 0xfeff;
    return unseen ? CharacterKind::Hidden : CharacterKind::Glyph;
}

// The style that the open tags add up to.
class OpenTags {
public:
    explicit OpenTags(const TextSettings& settings) : settings_(settings) {}

    // Keeps the tag's address, so the vector it lies in must outlive this object unchanged.
    // Popping relies on FindTags having dropped closing tags without a partner.
    void Apply(const Tag& tag) {
        if (tag.closes) {
            open_[tag.kind].pop_back();
        } else {
            open_[tag.kind].push_back(&tag);
        }
    }

    CharacterStyle Style() const {
        // Bold is bit 0 and italic bit 1, so tags add to the settings' style and never take from
        // it.
        const int bits =
            static_cast<int>(settings_.fontStyle) | !open_[kBold].empty() | !open_[kItalic].empty() << 1;
        Color color = settings_.color;
        // The innermost colour wins, but the label's alpha still scales it, so coloured stretches
        // fade with the label.
        if (!open_[kColor].empty()) color = open_[kColor].back()->color * Color{1, 1, 1, color.a};
        const float size = open_[kSize].empty() ? settings_.fontSize : *open_[kSize].back()->size;
        return {CharacterKind::Hidden, static_cast<FontStyle>(bits & 3), color, BoundedTextSize(size)};
    }

private:
    const TextSettings& settings_;
    std::array<std::vector<const Tag*>, 4> open_;
};

}  // namespace

float BoundedTextSize(float size) {
    // Written so that NaN fails the comparison and gives 1, as 0 does; 5000 gives 1000.
    return size > 1 ? std::min(size, kMaxSize) : 1;
}

void StyleCharacters(std::u32string_view text, const TextSettings& settings,
                     std::vector<CharacterStyle>& styles) {
    const std::vector<Tag> tags = settings.richText ? FindTags(text) : std::vector<Tag>();
    OpenTags open(settings);
    CharacterStyle style = open.Style();
    styles.clear();
    styles.reserve(text.size() + 1);

    const auto addTextUpTo = [&](size_t end) {
        for (size_t i = styles.size(); i < end; ++i) styles.emplace_back(style).kind = KindOf(text[i]);
    };
    for (const Tag& tag : tags) {
        addTextUpTo(tag.start);
        CharacterStyle filler = style;
        if (tag.kind == kQuad) {
            styles.push_back({CharacterKind::Room,
                              {},
                              {0, 0, 0, 0},
                              BoundedTextSize(tag.size.value_or(style.size)),
                              tag.aspect});
            filler.kind = CharacterKind::RoomTail;
        } else {
            open.Apply(tag);
            style = open.Style();
        }
        // Covers the rest of the tag, keeping the indices aligned: "a<b>c</b>" gets a glyph, 3
        // hidden, a bold glyph, 4 hidden and the final entry, 10 in all.
        styles.resize(tag.start + tag.length, filler);
    }
    addTextUpTo(text.size());
    styles.push_back(style);
}

}  // namespace tarn
