#pragma once

#include "engine/scene/scene_object.h"

namespace tarn {

// Adds arrows of random lengths and colours, for a look at what their draws cost: 20 sprites on A, 500 meshes
// on B.
class DynamicBatchCombine final : public Component {
public:
    Ref<SceneObject> arrow_A, arrow_B;
    Ref<Transform> trans_A, trans_B;

private:
    void OnFrame() override;
    void AddSpriteArrows();
    void AddMeshArrows();
};

}  // namespace tarn
