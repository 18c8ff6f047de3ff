#pragma once

#include "engine/base/error.h"
#include "engine/render/camera.h"

namespace tarn {

// Makes the main camera drop the UI layer beyond 10 units.
class LayerBlankingDistance final : public Component {
private:
    void OnStart() override {
        std::vector<float> distances(32);
        distances[5] = 10;
        Required(Camera::Main(), "The main camera").layerCullDistances = std::move(distances);
    }
};

}  // namespace tarn
