/*
 * Handles pointer events for two UI components: one moves its object to the pointer, the other
 * only logs the press.
 */
#include "platform/window/window_pointers.h"

#include "core/log/logger.h"
#include "engine/base/application.h"
#include "engine/reflect/value.h"
#include "engine/render/camera.h"
#include "engine/scene/layout_rect.h"
#include "engine/ui/canvas/screen_space.h"

namespace tarn {

void WindowOnDrag::OnDrag(PointerData& data) {
    constexpr float kCornerSize = 400;
    Logger::Log("拖拽本地坐标" + Value(data.position).ToString());

    // The inset is measured from the far edges, and both parts must lie within 0 to 400. At 1920 x
    // 1080, (1600, 900) gives (320, 180) and is followed; (1400, 900) gives 520 across and is
    // ignored.
    const Vector2 inset = Screen().Size() - data.position;
    if (std::min(inset.x, inset.y) < 0 || std::max(inset.x, inset.y) > kCornerSize) return;
    if (const auto point = ScreenToWorld(GetLayoutRect(), data.position, data.pressCamera)) {
        GetTransform().SetPosition(*point);
    }
}

void WindowOnPointDown::OnPointerDown(PointerData& data) {
    Log::Info("点击了地图,点击的点为" + Value(data.position).ToString());
}

}  // namespace tarn
