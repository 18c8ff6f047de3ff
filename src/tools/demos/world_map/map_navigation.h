#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarn {

class InputField;

// Brings the map's camera rig to its object when a finger selects that. The object needs a Pickable.
class ClickDebug final : public Component {
private:
    void OnStart() override;
};

// Brings the map's camera rig to typed coordinates.
class ToPosition final : public Component {
public:
    // Texts that are not integers change nothing.
    void To();

    Ref<InputField> inputX, inputZ;
};

// Puts its UI object, anchored at the centre of the background layer, over an object of the world: at the
// start, and again on Space.
class Anim_FollowObj final : public Component {
public:
    std::string path;

private:
    void OnStart() override { Follow(); }
    void OnFrame() override;
    void Follow();
};

}  // namespace tarn
