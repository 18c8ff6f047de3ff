#pragma once

#include "engine/scene/component.h"

namespace tarn {

// On Space, stops its object's legacy animation in the first pose of the clip "xingjun1_hangmu".
class AnimationStateContrl final : public Component {
private:
    void OnFrame() override;
};

// Logs, every frame, a shader's sum for a texture coordinate that drifts away from the centre.
class test final : public Component {
private:
    void OnFrame() override;
};

}  // namespace tarn
