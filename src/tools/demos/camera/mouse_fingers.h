#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace tarn {

// Lets a desktop try the touch rig on the same object. Pressed outside the UI, the left button is a finger;
// pressed with Shift it is two, mirrored about the screen's centre.
class MouseFingers final : public Component {
public:
    // The touches that the mouse stands for in this frame. Ask once a frame.
    std::vector<Touch> Read();

private:
    int fingers_ = 0;
};

}  // namespace tarn
