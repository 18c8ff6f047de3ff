/*
 * Registers the mouse buttons, the input state, the clipboard and the gestures with the type
 * registry, under the names given as strings here. The entries call straight into Input and
 * Clipboard and keep no state.
 */
#include "engine/input/types.h"

#include "engine/input/input.h"
#include "engine/input/text_entry.h"
#include "engine/reflect/describe.h"

namespace tarn {

void DescribeInputTypes(TypeRegistry& types) {
    using enum MouseButton;
    types.DescribeEnum<MouseButton>("MouseButton", {{"Left", Left}, {"Right", Right}, {"Middle", Middle}});

    // The lambdas choose between the overloads for buttons and for keys. Keys come in by name and
    // are looked up at each call, so an unknown name throws from there.
    types.DescribeStatic("Input")
        .StaticProperty("mousePosition", &Input::MousePosition, kBound)
        .StaticProperty("wheel", &Input::Wheel, kBound)
        .StaticMethod(
            "IsButtonHeld", [](MouseButton button) { return Input::IsHeld(button); }, kBound)
        .StaticMethod(
            "WasButtonPressed", [](MouseButton button) { return Input::WasPressed(button); }, kBound)
        .StaticMethod(
            "IsKeyHeld", [](std::string name) { return Input::IsHeld(KeyNamed(name)); }, kBound)
        .StaticMethod(
            "WasKeyPressed", [](std::string name) { return Input::WasPressed(KeyNamed(name)); }, kBound);

    types.DescribeStatic("Clipboard").StaticProperty("text", &Clipboard::Get, &Clipboard::Set, kBound);
    DescribeGestureTypes(types);
}

}  // namespace tarn
