#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tarn {

// Edits the mesh of the graphic on its object after each fill. Running effects apply in component order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

    // Empty when the object has none.
    Ref<Graphic> GetGraphic() const;

protected:
    void MarkGraphicDirty();

    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
};

}  // namespace tarn
