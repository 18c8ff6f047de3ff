/*
 * Replaces vertex colours, alpha included, with a gradient sampled across the mesh's bounds, and
 * leaves the mesh alone while the component is not running.
 */
#include "ui/text/effects/ui_gradient.h"

namespace tarn {

void UIGradient::ModifyMesh(MeshBuilder& mesh) {
    if (!IsRunning() || (GradientType != Type::Vertical && GradientType != Type::Horizontal)) return;
    // As an index, true is y and false is x.
    const int axis = GradientType == Type::Vertical;
    const Rect bounds = BoundsOf(mesh.Vertices());
    for (UiVertex& vertex : mesh.Vertices()) {
        const float place = InverseLerp(bounds.Min()[axis], bounds.Max()[axis], vertex.position[axis]);
        vertex.color = gradient.Evaluate(place - Offset);
    }
}

}  // namespace tarn
