#include "engine/ui/text/text.h"

#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/render/pixel_texture.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/text/glyph_sheet.h"

namespace tarn {
namespace {

// Fills every label again when its glyphs have lost their places. That can happen in the middle of a fill,
// and no text has changed, so subclasses are not told.
struct SheetWatch {
    SheetWatch() {
        Service<GlyphSheet>().onStartedAfresh.AddListener([] {
            for (const Ref<Text>& text : GetWorld().FindAll<Text>()) text->Graphic::MarkGeometryDirty();
        });
    }
};

}  // namespace

TextSettings Text::Settings() const {
    TextSettings settings = style_;
    settings.color = GetColor();
    settings.bounds = GetLayoutRect().GetRect();
    if (const Ref<Canvas> canvas = GetCanvas()) settings.pixelsPerUnit = canvas->ScaleFactor();
    return settings;
}

float Text::PreferredSize(int axis) {
    return TextGenerator::PreferredSize(LaidOutText(), Settings(), axis);
}

std::shared_ptr<Texture> Text::MainTexture() const {
    return Service<GlyphSheet>().GetTexture();
}

TextSource Text::LaidOutText() {
    return {DecodeUtf8(GetText())};
}

void Text::FillMesh(MeshBuilder& mesh) {
    generator_.Generate(LaidOutText(), Settings());
    mesh.AddQuads(generator_.Vertices());
}

void Text::OnWake() {
    Graphic::OnWake();
    GetRenderer().snapToPixels = true;
    Service<SheetWatch>();
}

}  // namespace tarn
