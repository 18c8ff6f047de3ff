/*
 * Marks its owner at start to survive scene loads.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace tarn {

class KeepOnSceneLoad final : public Component {
private:
    void OnStart() override { Owner().KeepAcrossLoads(); }
};

}  // namespace tarn
