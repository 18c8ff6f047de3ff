/*
 * Supplies PictureText with the named-picture tag, the way to its sprite, and the taps on links
 * and pictures. GetText brings the short form into tag form before the base looks for tags, so
 * ReadPicture has one syntax to parse. The boxes that OnPointerClick tests are those of the last
 * mesh fill.
 */
#include "ui/text/pictures/hyper_link_image_text.h"

#include "engine/assets/builtin_resources.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "ui/text/pattern.h"

namespace tarn {
namespace {

// The loader is looked up by this type, which keeps it apart from the one that LinkImageText uses.
struct NamedSpriteLoader {
    Delegate<std::shared_ptr<Sprite>(std::string)> load;
};

// A texture yields its sub-asset "sprite", and other assets are tried as a sprite themselves. The
// result is null when neither cast fits.
std::shared_ptr<Sprite> BuiltinSprite(const std::string& path) {
    const std::shared_ptr<Asset> asset = BuiltinResources::Get(path);
    const auto picture = std::dynamic_pointer_cast<Texture>(asset);
    return std::dynamic_pointer_cast<Sprite>(picture ? picture->FindSubAsset("sprite") : asset);
}

}  // namespace

Delegate<std::shared_ptr<Sprite>(std::string)>& HyperLinkImageText::funLoadSprite() {
    return Service<NamedSpriteLoader>().load;
}

// "[quad name=a size=32 width=1 ][-]" becomes "<quad name=a size=32 width=1 />". The text is
// decoded into a copy first, because the stored string is emptied and rebuilt in place.
const std::string& HyperLinkImageText::GetText() {
    static const Pattern kShortForm(R"((?s)\[quad (.*?)\]\[-\])");
    std::string& stored = StoredText();
    if (!Contains(stored, "][-]")) return stored;

    const std::u32string text = DecodeUtf8(stored);
    stored.clear();
    int copied = 0;
    for (const Pattern::Match& match : kShortForm.FindAll(text)) {
        stored += Utf8Slice(text, {copied, match[0].start}) + "<quad " + Utf8Slice(text, match[1]) + "/>";
        copied = match[0].end;
    }
    return stored += EncodeUtf8(text.substr(copied));
}

// A blank must follow the width, even without an id. The id is group 5 and runs up to the closing
// "/>", blanks included; without one the group is empty, and so is ImageId. The width has to be
// present but does not shape the picture, which is a square of the size.
std::optional<PictureText::ImageInfo> HyperLinkImageText::ReadPicture(std::u32string_view tag) const {
    static const Pattern kPicture(
        R"((?s)^<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) (id=(.+))?.*?/>)");
    const std::vector<Pattern::Match> matches = kPicture.FindAll(tag);
    if (matches.empty()) return std::nullopt;
    // The size is the one that the layout reserves, which for a percentage is the font's.
    const float size = BoundedTextSize(ParseFloat(Utf8Slice(tag, matches[0][2])).value_or(FontSize()));
    return ImageInfo{Utf8Slice(tag, matches[0][1]), Vector2(size), Utf8Slice(tag, matches[0][5])};
}

bool HyperLinkImageText::LoadSprite(const std::string& name, Image& image) {
    // A failed load clears the image's sprite, and the false result then makes the base disable
    // the image.
    image.SetSprite(funLoadSprite() ? funLoadSprite()(name) : BuiltinSprite(name));
    return image.GetSprite() != nullptr;
}

std::vector<Ref<Image>> HyperLinkImageText::ExistingImages() const {
    return GetComponentsBelow<Image>();
}

// Links go before pictures, and a tap raises one event at most.
void HyperLinkImageText::OnPointerClick(PointerData& data) {
    if (const auto target = TappedLink(Links(), GetLayoutRect(), data))
        return TextClickEvent::Raise(onHrefClick, *target);
    for (const ImageInfo& picture : Pictures()) {
        if (picture.ImageId.empty() || !IsTapped(picture.ImageBoxes, GetLayoutRect(), data)) continue;
        return TextClickEvent::Raise(onImageClick, picture.ImageId);
    }
}

}  // namespace tarn
