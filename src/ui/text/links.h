#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/text/text_generator.h"

// The link markup that the rich labels share, and where its links can be tapped.
namespace tarn {

class LayoutRect;
class PointerData;

enum class LinkMarkup {
    Link,  // <a link=TARGET>TEXT</a>, shown in green
    Href,  // <a href=TARGET>TEXT</a>, shown in blue
};

struct HrefInfo {
    int startIndex = 0, lenght = 0;  // of TEXT in the converted text
    std::string name;                // TARGET
    std::string display;             // TEXT
    std::vector<Rect> boxes;
};

struct LinkConversion {
    std::u32string text;  // each link tag has become a colour tag
    std::vector<HrefInfo> links;
    // For each caret position in `text`, the one in the input. None leads into a link tag.
    std::vector<int> displayToInput;
};

LinkConversion ConvertLinks(std::u32string_view input, LinkMarkup markup);

// Around the quads of these characters, one box for each line.
std::vector<Rect> BoxesAround(TextRange characters, const TextGenerator& generator);

// Whether the pointer is in one of these boxes of the rectangle's own space.
bool IsTapped(std::span<const Rect> boxes, const LayoutRect& rect, const PointerData& pointer);
// The target of the first link that is.
std::optional<std::string> TappedLink(std::span<const HrefInfo> links, const LayoutRect& rect,
                                      const PointerData& pointer);

}  // namespace tarn
