#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace tarn {

namespace Utils_Graphic {
void DrawTriangle(MeshBuilder& vh, Vector3 p1, Vector3 p2, Vector3 p3, Color32 color);
}

// A shape through points of its own space. Call Refresh after changing a field.
class DrawGraphic final : public Graphic {
public:
    enum class DrawType { Triagnle };

    void Refresh() { RebuildGeometry(); }

    DrawType drawType = DrawType::Triagnle;
    Color color = Colors::kRed;  // in place of the graphic's own
    std::vector<Vector3> listPos;

private:
    void FillMesh(MeshBuilder& mesh) override;
};

}  // namespace tarn
