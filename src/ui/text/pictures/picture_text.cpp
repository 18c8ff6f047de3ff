/*
 * Keeps a label's links and pictures in step with its text and places child images over the quads
 * of their tags. Marking the geometry dirty converts the text, lists its pictures and pairs
 * picture i with pool image i. The later mesh fill positions those images and sets the tap boxes.
 * Both lists count positions in m_OutputText, which is also the text laid out.
 */
#include "ui/text/pictures/picture_text.h"

#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/controls/control_factory.h"
#include "engine/ui/graphics/image.h"
#include "ui/text/pattern.h"

namespace tarn {

// Besides returning the text this replaces the noted links, so a call with some other text changes
// what Links() holds.
std::string PictureText::GetOutputText(const std::string& text) {
    LinkConversion converted = ConvertLinks(DecodeUtf8(text), markup_);
    m_HrefInfos = std::move(converted.links);
    return EncodeUtf8(converted.text);
}

void PictureText::MarkGeometryDirty() {
    UpdateQuadImage();
}

void PictureText::UpdateQuadImage() {
    // Tags are found first and read one by one, so that none can run into the next.
    static const Pattern kQuadTag("<quad [^<>]*>");
    m_OutputText = DecodeUtf8(GetOutputText(GetText()));
    m_ImageInfos.clear();
    for (const Pattern::Match& tag : kQuadTag.FindAll(m_OutputText)) {
        if (std::optional<ImageInfo> picture = ReadPicture(Slice(m_OutputText, tag[0]))) {
            m_ImageInfos.emplace_back(std::move(*picture)).tagIndex = tag[0].start;
        }
    }
    // The call names the base, since the override would lead straight back here.
    Text::MarkGeometryDirty();
    if (IsRunning()) ShowPictures();
}

void PictureText::ShowPictures() {
    // Images destroyed elsewhere are dropped first, so that the indexes pair up again. Three
    // pictures and a pool of one make two more images; if one picture remains later, the last two
    // are disabled.
    std::erase(m_ImagesPool, nullptr);
    if (m_ImagesPool.empty() && !m_ImageInfos.empty()) m_ImagesPool = ExistingImages();
    while (m_ImagesPool.size() < m_ImageInfos.size()) {
        OnImageMade(*m_ImagesPool.emplace_back(ControlFactory::MakeImage(GetTransform())));
    }

    // A loader may set another text, so nothing of the lists is held across its call.
    for (size_t i = 0; i < m_ImagesPool.size(); ++i) {
        const Ref<Image> image = m_ImagesPool[i];
        bool shown = image && i < m_ImageInfos.size();
        if (shown) {
            const std::string name = m_ImageInfos[i].ImageName;
            image->GetLayoutRect().SetSizeDelta(m_ImageInfos[i].ImageSize);
            shown = (image->GetSprite() && image->GetSprite()->Name() == name) || LoadSprite(name, *image);
        }
        if (image) image->SetEnabled(shown);
    }
}

// The base has to fill the mesh first, because the layout and the quads used here come from it.
void PictureText::FillMesh(MeshBuilder& mesh) {
    Text::FillMesh(mesh);
    const TextGenerator& generator = Generator();

    for (size_t i = 0; i < std::min(m_ImageInfos.size(), m_ImagesPool.size()); ++i) {
        ImageInfo& picture = m_ImageInfos[i];
        picture.ImageBoxes.clear();
        const Ref<Image> image = m_ImagesPool[i];
        if (!image) continue;
        const int quad = generator.Characters()[picture.tagIndex].quad;
        // Without rich text a tag is ordinary text, so its image is hidden. The box list was
        // emptied above, so a hidden picture cannot be tapped.
        image->GetRenderer().culled = quad < 0 || !RichText();
        if (image->GetRenderer().culled) continue;

        const std::span<UiVertex> room = mesh.Vertices().subspan(4 * quad, 4);
        const Vector2 corner = BoundsOf(room).Min();
        LayoutRect& rect = image->GetLayoutRect();
        // The pivot's share of the size is added so that the image's lower corner lands on the
        // quad's: at size 32 and pivot 0.5 that is 16 each way.
        rect.SetLocalPosition(Vector3(corner + picture.ImageSize * rect.Pivot(), 0));
        picture.ImageBoxes.push_back(Rect::FromCorners(corner, corner + picture.ImageSize));
        // Folding the quad into one point keeps the tag's glyph from showing behind the image.
        for (UiVertex& vertex : room) vertex.position = room[0].position;
    }
    // These boxes are taken from the generator's vertices, so a picture inside a link still counts
    // with its full quad.
    for (HrefInfo& link : m_HrefInfos) {
        link.boxes = BoxesAround({link.startIndex, link.startIndex + link.lenght}, generator);
    }
}

}  // namespace tarn
