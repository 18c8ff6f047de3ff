#pragma once

#include <string_view>

#include "support/engine_test.h"

namespace tarn {

// An engine with an overlay canvas of 1280 x 720, one unit to a pixel, and a user. Everything that the user
// does goes through the real input path and has played out by the time the call returns. Positions are screen
// pixels from the bottom left.
class UiTest : public EngineTest {
protected:
    // Made at its first use.
    Transform& CanvasRoot();
    // An object written as in a template file, on the canvas, after one frame.
    SceneObject& Show(std::string_view json);

    void Click(Vector2 position);
    // The centre of its rectangle.
    void Click(const SceneEntity& target);
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    // The pieces of a drag that is looked at on the way.
    void MouseDown(Vector2 position);
    void MouseTo(Vector2 position);
    void MouseUp();
    void TurnWheel(Vector2 position, Vector2 notches);

    // "Return", "Shift+Left"
    void Press(std::string_view keys);
    void Type(std::string text);

    // Steps until everything that was posted to Input has been applied.
    void PlayInput();

private:
    Ref<Transform> canvas_;
};

}  // namespace tarn
