#pragma once

#include "ui/text/pictures/picture_text.h"
#include "ui/text/text_click_event.h"

namespace tarn {

// Links are <a link=TARGET>TEXT</a>, and <quad =N /> is the sprite "emoji_N" at the font's size.
class LinkImageText : public PictureText {
public:
    class HrefClickEvent final : public TextClickEvent {};

    LinkImageText() : PictureText(LinkMarkup::Link) {}

    // The run's loader, which gives the image the sprite of that name. Without one no picture is shown.
    static ActionOf<std::string, Ref<Image>>& funLoadSprite();

    void OnPointerClick(PointerData& data) override;

    std::shared_ptr<HrefClickEvent> onLinkClick = std::make_shared<HrefClickEvent>();

private:
    std::optional<ImageInfo> ReadPicture(std::u32string_view tag) const override;
    bool LoadSprite(const std::string& name, Image& image) override;
    void OnImageMade(Image& image) override;
};

}  // namespace tarn
