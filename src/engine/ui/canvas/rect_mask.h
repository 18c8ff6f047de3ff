#pragma once

#include "engine/scene/component.h"

namespace tarn {

// Cuts drawing and input of everything below its object to that object's rectangle.
class RectMask final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn
