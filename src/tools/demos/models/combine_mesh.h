#pragma once

#include "engine/scene/component.h"

namespace tarn {

// Makes copies of a flat grid and joins them, in a row along z, into the mesh of its object's MeshRenderer.
class CombineMesh final : public Component {
public:
    int mesh_num = 2;
    int mesh_grid_num = 8;  // cells along a side
    float grid_size = 1;    // of a cell

    // Counts that take too much memory are an error naming the field.
    void OnFieldsLoaded() override;

private:
    void CheckCounts() const;
    void OnStart() override;
};

}  // namespace tarn
