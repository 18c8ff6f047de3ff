/*
 * Lays out one image per line, from a pool that grows to the number of lines and does not shrink.
 * Draw goes over the whole pool each time, so it can be repeated after any edit of the lines.
 */
#include "ui/controls/drawing/ui_draw_line.h"

#include "engine/ui/controls/control_factory.h"
#include "engine/ui/graphics/image.h"

namespace tarn::TarnFrame::DrawLine {

void UIDrawLine::Draw() {
    while (imgs.size() < lines.size()) {
        LayoutRect& rect = imgs.emplace_back(ControlFactory::MakeImage(GetTransform()))->GetLayoutRect();
        // With both anchors on one point, the size delta set below is the image's whole size.
        rect.SetAnchorMin(Vector2(0));
        rect.SetAnchorMax(Vector2(0));
    }
    for (size_t i = 0; i < imgs.size(); ++i) {
        LayoutRect& rect = imgs[i]->GetLayoutRect();
        rect.SetLocalScale(Vector3(i < lines.size() ? 1 : 0));
        if (i >= lines.size()) continue;

        const Line& line = lines[i];
        const Vector3 direction = line.end - line.start;
        rect.SetAnchoredPosition(line.start);
        rect.SetSizeDelta({glm::length(direction), line.width});
        // The pivot sits in the middle of the left edge, so the image starts at the line's start
        // and turns about it. From (0, 0) to (0, 100) the length is 100 and the angle 90 degrees.
        rect.SetPivot({0, 0.5f});
        rect.SetEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
        imgs[i]->SetColor(line.color);
    }
}

void UIDrawLine::DrawSample() {
    lines = {{{0, 0, 0}, {100, 0, 0}, 2, Colors::kBlue},
             {{0, 0, 0}, {0, 100, 0}, 2, Colors::kBlack},
             {{100, 0, 0}, {100, 100, 0}, 2, Colors::kGreen},
             {{0, 100, 0}, {100, 100, 0}, 2, Colors::kYellow}};
    Draw();
}

}  // namespace tarn::TarnFrame::DrawLine
