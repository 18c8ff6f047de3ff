/*
 * Finds the graphic beside an effect and marks its geometry for another fill.
 */
#include "engine/ui/graphics/mesh_effect.h"

namespace tarn {

Ref<Graphic> MeshEffect::GetGraphic() const {
    return GetComponent<Graphic>();
}

void MeshEffect::MarkGraphicDirty() {
    if (const Ref<Graphic> graphic = GetGraphic()) graphic->MarkGeometryDirty();
}

}  // namespace tarn
