#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {
class Image;
}

namespace tarn::TarnFrame::DrawLine {

// Straight lines made of stretched images, measured from the bottom left of its rectangle.
class UIDrawLine final : public Component {
public:
    struct Line {
        Vector3 start{0}, end{0};
        float width = 0;
        Color color;
    };

    // Applies `lines`. Spare images are kept, at a scale of zero.
    void Draw();
    // Replaces the lines by the four sides of a square, and draws them.
    void DrawSample();

    std::vector<Line> lines;

private:
    std::vector<Ref<Image>> imgs;
};

}  // namespace tarn::TarnFrame::DrawLine
