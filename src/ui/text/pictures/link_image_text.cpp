/*
 * Supplies PictureText with the numbered emoji tag, hands the loading to a delegate and reports
 * taps on links. Its pictures carry no id and do not react to taps.
 */
#include "ui/text/pictures/link_image_text.h"

#include "engine/base/services.h"
#include "engine/ui/graphics/image.h"
#include "ui/text/pattern.h"

namespace tarn {
namespace {

struct EmojiSpriteLoader {
    ActionOf<std::string, Ref<Image>> load;
};

}  // namespace

ActionOf<std::string, Ref<Image>>& LinkImageText::funLoadSprite() {
    return Service<EmojiSpriteLoader>().load;
}

// "<quad =12 />" gives "emoji_12". The blank before "/>" is required.
std::optional<PictureText::ImageInfo> LinkImageText::ReadPicture(std::u32string_view tag) const {
    static const Pattern kPicture("(?s)^<quad =(.+?) />");
    const std::vector<Pattern::Match> matches = kPicture.FindAll(tag);
    if (matches.empty()) return std::nullopt;
    return ImageInfo{"emoji_" + Utf8Slice(tag, matches[0][1]), Vector2(FontSize())};
}

bool LinkImageText::LoadSprite(const std::string& name, Image& image) {
    if (!funLoadSprite()) return false;
    funLoadSprite()(name, image);
    // True means that the loader was asked, and the image is enabled on that alone.
    return true;
}

// A label anchored at the middle of its parent's right edge has its new images anchored at the
// middle of the left edge. With other anchors they stay as they were made.
void LinkImageText::OnImageMade(Image& image) {
    const LayoutRect& rect = GetLayoutRect();
    if (rect.AnchorMin() != Vector2(1, 0.5f) || rect.AnchorMax() != Vector2(1, 0.5f)) return;
    image.GetLayoutRect().SetAnchorMin({0, 0.5f});
    image.GetLayoutRect().SetAnchorMax({0, 0.5f});
}

void LinkImageText::OnPointerClick(PointerData& data) {
    if (const auto target = TappedLink(Links(), GetLayoutRect(), data))
        TextClickEvent::Raise(onLinkClick, *target);
}

}  // namespace tarn
