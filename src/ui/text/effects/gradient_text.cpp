/*
 * Overwrites each vertex's colour, alpha included, by its height between the lowest and highest
 * vertex of the whole mesh, so several lines of text share one gradient.
 */
#include "ui/text/effects/gradient_text.h"

namespace tarn {

void GradientText::ModifyMesh(MeshBuilder& mesh) {
    const Rect bounds = BoundsOf(mesh.Vertices());
    for (UiVertex& vertex : mesh.Vertices()) {
        const float height = InverseLerp(bounds.y, bounds.Max().y, vertex.position.y);
        vertex.color = Lerp(bottomColor.ToColor(), topColor.ToColor(), height);
    }
}

void GradientText::SetTopColor(Color color) {
    topColor = color;
    MarkGraphicDirty();
}

void GradientText::SetBottomColor(Color color) {
    bottomColor = color;
    MarkGraphicDirty();
}

}  // namespace tarn
