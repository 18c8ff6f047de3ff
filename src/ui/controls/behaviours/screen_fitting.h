#pragma once

#include "engine/scene/layout_rect.h"

// Components that fit a rectangle to screens of other shapes.
namespace tarn {

// Keeps a margin on the side where a phone held sideways has its camera.
class AutoAdptiveUI final : public Component {
public:
    float width = 80;

private:
    void OnStart() override;
};

// Gives a rectangle that is too low and wide its reference size, and scales it down to fit.
class RectTransformAutoScale final : public Component {
public:
    Vector2 rectPerfect{0};
    float delta = 10;           // how much lower it may be and stay as it is
    Ref<LayoutRect> rectTrans;  // its own when empty

private:
    void OnStart() override;
};

enum class UIDirection { Left, Right, WX, Right_WX };

// Moves a panel clear of the notch, or of the mini-game layout's side bars.
class ScreenUIAdaptive final : public Component {
public:
    // Applies the present widths.
    void OnScreenRotate();

    UIDirection _direction = UIDirection::Left;

private:
    void OnWake() override { OnScreenRotate(); }
    float Shift() const;

    std::optional<Vector2> sourcePosition;
};

}  // namespace tarn
