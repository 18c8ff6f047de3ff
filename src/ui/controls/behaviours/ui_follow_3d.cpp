#include "ui/controls/behaviours/ui_follow_3d.h"

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_space.h"

namespace tarn {
namespace {

constexpr float kDesignHeight = 1080;
constexpr std::string_view kCanvasPath = "UIRoot/UIPanel";

}  // namespace

float UIFollow3D::GetQuality(const Camera& camera) {
    const float height = camera.targetTexture ? camera.PixelSize().y : 0;
    return height != 0 ? height / kDesignHeight : 1;
}

void UIFollow3D::OnStart() {
    canvas = Required(SceneObject::Find(kCanvasPath), kCanvasPath).GetLayoutRect();
}

void UIFollow3D::OnFrame() {
    if (!parentTrans && ui) parentTrans = ui->Parent().As<LayoutRect>();
    if (!enable || !obj || !ui || !mainCamera || !uiCamera || !parentTrans || !canvas) return;
    const Vector2 canvasSize{canvas->SizeDelta().x, kDesignHeight};
    if (canvasSize.x == 0) return;

    const Vector2 seen = mainCamera->WorldToScreen(obj->GetTransform().Position());
    const Vector2 onScreen = seen / GetQuality(*mainCamera) * Screen().Size() / canvasSize;
    if (const auto place = ScreenToLocal(*parentTrans, onScreen, uiCamera)) ui->SetAnchoredPosition(*place);
}

}  // namespace tarn
