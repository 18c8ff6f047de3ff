#pragma once

#include "ui/text/pictures/picture_text.h"
#include "ui/text/text_click_event.h"

namespace tarn {

class Sprite;

// Links are <a href=TARGET>TEXT</a>. Pictures are <quad name=SPRITE size=32 width=1 id=ID/>, or in short
// [quad ...][-]; one with an id can be tapped.
class HyperLinkImageText : public PictureText {
public:
    class HrefClickEvent final : public TextClickEvent {};
    class ImageClickEvent final : public TextClickEvent {};

    HyperLinkImageText() : PictureText(LinkMarkup::Href) {}

    // The run's loader. Without one a name is a path of the built-in resources.
    static Delegate<std::shared_ptr<Sprite>(std::string)>& funLoadSprite();

    // Reading rewrites the stored text's short forms as quad tags.
    const std::string& GetText() override;
    void OnPointerClick(PointerData& data) override;

    std::shared_ptr<HrefClickEvent> onHrefClick = std::make_shared<HrefClickEvent>();
    std::shared_ptr<ImageClickEvent> onImageClick = std::make_shared<ImageClickEvent>();

private:
    std::optional<ImageInfo> ReadPicture(std::u32string_view tag) const override;
    bool LoadSprite(const std::string& name, Image& image) override;
    std::vector<Ref<Image>> ExistingImages() const override;
};

}  // namespace tarn
