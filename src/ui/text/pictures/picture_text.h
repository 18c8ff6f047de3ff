#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/text/text.h"
#include "ui/text/links.h"

namespace tarn {

class Image;

// A label with links, whose quad tags are covered by pooled child images. Spare images are disabled, never
// destroyed.
class PictureText : public Text, public PointerClickHandler {
public:
    struct ImageInfo {
        std::string ImageName;
        Vector2 ImageSize;
        std::string ImageId;  // may be empty
        std::vector<Rect> ImageBoxes;
        int tagIndex = 0;  // in the output text
    };

    // Link tags become colour tags, and the links are noted.
    virtual std::string GetOutputText(const std::string& text);
    // Reads the text again, asks for a mesh fill and, while the label is running, gives each picture its
    // image.
    void UpdateQuadImage();
    void MarkGeometryDirty() override;

    const std::vector<HrefInfo>& Links() const { return m_HrefInfos; }
    const std::vector<ImageInfo>& Pictures() const { return m_ImageInfos; }

protected:
    explicit PictureText(LinkMarkup markup) : markup_(markup) {}

    // `tag` is one whole quad tag; none when it is not a picture of this label's kind.
    virtual std::optional<ImageInfo> ReadPicture(std::u32string_view tag) const = 0;
    // Asked only when the image shows no sprite of that name. False when there is nothing to show.
    virtual bool LoadSprite(const std::string& name, Image& image) = 0;
    // The images that an empty pool starts with.
    virtual std::vector<Ref<Image>> ExistingImages() const { return {}; }
    virtual void OnImageMade(Image&) {}

    TextSource LaidOutText() override { return {m_OutputText}; }
    void FillMesh(MeshBuilder& mesh) override;

private:
    void ShowPictures();

    const LinkMarkup markup_;
    std::u32string m_OutputText;
    std::vector<Ref<Image>> m_ImagesPool;
    std::vector<HrefInfo> m_HrefInfos;
    std::vector<ImageInfo> m_ImageInfos;
};

}  // namespace tarn
