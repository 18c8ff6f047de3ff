/*
 * Projects a world object through its camera each late frame and places a UI element at the
 * matching point within its parent.
 */
#include "ui/controls/behaviours/ui_follow_3d.h"

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_space.h"

namespace tarn {
namespace {

constexpr std::string_view kCanvasPath = "UIRoot/UIPanel";

}  // namespace

float UIFollow3D::GetQuality(const Camera& camera, float canvasHeight) {
    const float height = camera.PixelSize().y;
    // Falls back to 1 when either height is zero, which also keeps the caller from dividing by
    // zero.
    return height != 0 && canvasHeight != 0 ? height / canvasHeight : 1;
}

void UIFollow3D::OnStart() {
    canvas = Required(SceneObject::Find(kCanvasPath), kCanvasPath).GetLayoutRect();
}

void UIFollow3D::OnLateFrame() {
    // Looked up here rather than at start, since ui may be set later.
    if (!parentTrans && ui) parentTrans = ui->Parent().As<LayoutRect>();
    if (!enable || !obj || !ui || !mainCamera || !uiCamera || !parentTrans || !canvas) return;
    const Vector2 canvasSize = canvas->Size();
    if (canvasSize.x == 0 || canvasSize.y == 0) return;

    // From the camera's pixels to canvas units, and from those to screen pixels.
    const Vector2 seen = mainCamera->WorldToScreen(obj->GetTransform().Position());
    // A camera drawing 960 x 540 on a 1920 x 1080 canvas has a quality of 0.5. Its pixel (480,
    // 270) becomes (960, 540), and on a 2560 x 1440 screen (1280, 720), again the middle.
    const Vector2 onScreen = seen / GetQuality(*mainCamera, canvasSize.y) * Screen().Size() / canvasSize;
    // Without a result the element keeps its last position.
    if (const auto place = ScreenToLocal(*parentTrans, onScreen, uiCamera)) ui->SetAnchoredPosition(*place);
}

}  // namespace tarn
