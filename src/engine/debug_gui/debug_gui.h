#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/debug_gui/debug_skin.h"
#include "engine/scene/component.h"

namespace tarn {

// A component that draws with the debug GUI, once a frame for as long as it is enabled.
class DebugGuiComponent : public Component {
protected:
    virtual void OnDebugGui() = 0;

private:
    friend class DebugGuiPass;

    void OnEnable() final;
    void OnDisable() final;
};

// Immediate-mode controls on top of everything else. Unlike everywhere else, rectangles are in pixels from
// the top left of the screen. Main thread only, and drawing outside OnDebugGui is an error.
namespace DebugGui {

// From the rectangle's top left, without wrapping or clipping. It takes no input.
void Label(const Rect& rect, std::string_view text, const DebugStyle& style);
// True in the frame in which it is clicked or tapped.
bool Button(const Rect& rect, std::string_view label, const DebugSkin& skin);
// Gives the rectangle that it took, which is larger where `rect` is too small to use.
Rect Window(int id, const Rect& rect, std::string_view title, const DebugSkin& skin,
            const std::function<void()>& content);

// The next three fill a window from the top down.

struct RowButton {
    std::string label;
    Vector2 maxSize;
};
// They share the width, and go on in a further row when it runs out. Gives the index of the one clicked.
std::optional<size_t> ButtonRow(std::span<const RowButton> buttons, const DebugSkin& skin);
// Takes the rest of the window, and keeps its scroll position.
void ScrollArea(const DebugSkin& skin, const std::function<void()>& content);
// Wrapped to the width at hand.
void Paragraph(std::string_view text, int fontSize, Color color);

// These two may be asked at any time. They tell of the last frame, in screen pixels from the bottom left.
bool Covers(Vector2 screenPosition);
std::optional<Vector2> FindButton(std::string_view label);

}  // namespace DebugGui
}  // namespace tarn
