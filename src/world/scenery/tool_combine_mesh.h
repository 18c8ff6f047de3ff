#pragma once

#include "engine/render/renderer.h"

namespace tarn {

// When it starts, replaces the meshes at and below its object by one mesh per material name.
class Tool_CombineMesh final : public Component {
public:
    void CombineMesh();

    ShadowMode shadowMode = ShadowMode::On;

private:
    void OnStart() override { CombineMesh(); }
};

}  // namespace tarn
