#pragma once

#include "engine/scene/component.h"

namespace tarn {

// Lets a desktop try a scene that reads only touches. Pressed outside the UI, the left button is a finger;
// pressed with Shift it is two, mirrored about the screen's centre.
class MouseFingers final : public Component {
private:
    void OnFrame() override;

    int fingers_ = 0;
};

}  // namespace tarn
