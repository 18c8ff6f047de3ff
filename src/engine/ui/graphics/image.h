#pragma once

#include "engine/ui/canvas/layout_source.h"
#include "engine/ui/graphics/graphic.h"

namespace tarn {

class Sprite;

enum class ImageMode {
    Simple,
    Sliced,  // the sprite's borders keep their size
    Filled,  // only the fill amount is drawn
};

// Radial fills start at the top.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

// A sprite, or without one a plain rectangle.
class Image : public Graphic, public LayoutSource {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    ImageMode Mode() const { return mode_; }
    void SetMode(ImageMode mode);
    // For the simple and filled modes.
    bool KeepsShape() const { return keepsShape_; }
    void SetKeepsShape(bool keeps) { ChangeGeometry(keepsShape_, keeps); }
    FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction) { ChangeGeometry(fillDirection_, direction); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { ChangeGeometry(fillAmount_, Clamp01(amount)); }

    std::shared_ptr<Texture> MainTexture() const override;
    void UseNativeSize() override;
    float PreferredSize(int axis) override;

protected:
    void FillMesh(MeshBuilder& mesh) override;

private:
    Task AwaitSprite();

    std::shared_ptr<Sprite> sprite_;
    ImageMode mode_ = ImageMode::Simple;
    FillDirection fillDirection_ = FillDirection::LeftToRight;
    float fillAmount_ = 1;
    bool keepsShape_ = false;
};

}  // namespace tarn
