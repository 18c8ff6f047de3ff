/*
 * Holds a label's string and settings and connects them to the canvas. Setters mark the geometry
 * and the layout dirty; filling the mesh then lays the text out with the generator kept here.
 * Preferred sizes are computed apart from that generator, so measuring leaves the displayed layout
 * alone.
 */
#pragma once

#include <string>

#include "engine/ui/canvas/layout_source.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_generator.h"

namespace tarn {

// A label. Its tags are listed in rich_text.h.
class Text : public Graphic, public LayoutSource {
public:
    // Layout reads the text through this call, so an override changes what is shown, while SetText
    // still compares with the stored string.
    virtual const std::string& GetText() { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }

    // Null stands for the default font.
    const std::shared_ptr<Font>& GetFont() const { return style_.font; }
    void SetFont(std::shared_ptr<Font> font) { Change(style_.font, std::move(font)); }
    int FontSize() const { return style_.fontSize; }
    void SetFontSize(int size) { Change(style_.fontSize, size); }
    FontStyle GetFontStyle() const { return style_.fontStyle; }
    void SetFontStyle(FontStyle style) { Change(style_.fontStyle, style); }
    float LineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing) { Change(style_.lineSpacing, spacing); }
    bool RichText() const { return style_.richText; }
    void SetRichText(bool rich) { Change(style_.richText, rich); }
    TextAlignment Alignment() const { return style_.alignment; }
    void SetAlignment(TextAlignment alignment) { Change(style_.alignment, alignment); }
    HorizontalOverflow GetHorizontalOverflow() const { return style_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow mode) { Change(style_.horizontalOverflow, mode); }
    VerticalOverflow GetVerticalOverflow() const { return style_.verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow mode) { Change(style_.verticalOverflow, mode); }

    // For its present rectangle and canvas.
    TextSettings Settings() const;
    // The one that fills the mesh.
    TextGenerator& Generator() { return generator_; }

    float PreferredWidth() { return PreferredSize(0); }
    float PreferredHeight() { return PreferredSize(1); }
    float PreferredSize(int axis) override;
    std::shared_ptr<Texture> MainTexture() const override;

protected:
    // What is laid out and measured: the text, unless a subclass rewrites it.
    virtual TextSource LaidOutText();
    void FillMesh(MeshBuilder& mesh) override;

    void OnWake() override;
    // The scale affects how glyphs are drawn but no measure, so the layout stays valid.
    void OnCanvasScaleChanged() override { MarkGeometryDirty(); }

    // Without marking anything dirty.
    std::string& StoredText() { return text_; }

private:
    // An equal value returns early and costs no new layout. Fonts compare by pointer. Both marks
    // are needed, since these fields can change the preferred size as well as the quads.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkGeometryDirty();
        MarkLayoutDirty();
    }

    std::string text_;
    // Colour, bounds and pixels per unit are overwritten in Settings(), so values stored here for
    // them have no effect.
    TextSettings style_;
    TextGenerator generator_;
};

}  // namespace tarn
