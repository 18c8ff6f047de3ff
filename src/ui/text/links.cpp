/*
 * Turns link tags into colour tags, puts boxes around the links once they are laid out, and finds
 * the link under a pointer. A label converts its text first, lays out the result, fills in the
 * boxes from that layout and only then can answer a tap.
 */
#include "ui/text/links.h"

#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/events/event_data.h"
#include "ui/text/pattern.h"

namespace tarn {

// Between steps the map has one entry more than the text has characters, and its last entry is the
// input position reached so far. copyUpTo relies on both.
LinkConversion ConvertLinks(std::u32string_view input, LinkMarkup markup) {
    static const Pattern kLink(R"((?s)<a link=([^>\n\s]+)>(.*?)</a>)"),
        kHref(R"((?s)<a href=(.*?)>(.*?)</a>)");
    const std::u32string_view opening = markup == LinkMarkup::Link ? U"<color=#36d636>" : U"<color=blue>";

    LinkConversion result;
    std::vector<int>& map = result.displayToInput;
    map.reserve(input.size() + 1);
    map.push_back(0);
    const auto copyUpTo = [&](int end) {
        result.text += Slice(input, {map.back(), end});
        while (map.back() < end) map.push_back(map.back() + 1);
    };

    for (const Pattern::Match& match : (markup == LinkMarkup::Link ? kLink : kHref).FindAll(input)) {
        const TextRange tag = match[0], text = match[2];
        copyUpTo(tag.start);
        result.text += opening;
        const int start = static_cast<int>(result.text.size());
        result.links.push_back({start, text.Length(), Utf8Slice(input, match[1]), Utf8Slice(input, text)});
        result.text.append(Slice(input, text)).append(U"</color>");
        // Carets before TEXT lead to the tag's start, and those from TEXT's start to behind
        // "</color>" lead to its end. In "a<a link=x>b</a>c" the tag spans 1 to 16, so entries 1
        // to 15 are 1, entries 16 to 25 are 16, and copying resumes at "c".
        map.resize(start, tag.start);
        map.resize(result.text.size() + 1, tag.end);
    }
    copyUpTo(static_cast<int>(input.size()));
    return result;
}

std::vector<Rect> BoxesAround(TextRange characters, const TextGenerator& generator) {
    const std::span vertices(generator.Vertices());
    std::vector<Rect> boxes;
    int line = -1;
    // The end is held to the visible count, so characters cut off by the layout add nothing to a
    // box.
    for (int i = std::max(characters.start, 0); i < std::min(characters.end, generator.VisibleCount()); ++i) {
        const TextCharacter& character = generator.Characters()[i];
        if (character.quad < 0) continue;
        const Rect quad = BoundsOf(vertices.subspan(4 * character.quad, 4));
        if (std::exchange(line, character.line) != character.line) boxes.push_back(quad);
        Rect& box = boxes.back();
        box = Rect::FromCorners(glm::min(box.Min(), quad.Min()), glm::max(box.Max(), quad.Max()));
    }
    return boxes;
}

bool IsTapped(std::span<const Rect> boxes, const LayoutRect& rect, const PointerData& pointer) {
    const std::optional<Vector2> point = ScreenToLocal(rect, pointer.position, pointer.pressCamera);
    return point && std::ranges::any_of(boxes, [&](const Rect& box) { return box.Contains(*point); });
}

std::optional<std::string> TappedLink(std::span<const HrefInfo> links, const LayoutRect& rect,
                                      const PointerData& pointer) {
    // Where boxes overlap, the earlier link wins. An empty target still counts as a hit, unlike
    // nullopt.
    for (const HrefInfo& link : links) {
        if (IsTapped(link.boxes, rect, pointer)) return link.name;
    }
    return std::nullopt;
}

}  // namespace tarn
