#pragma once

#include "engine/render/camera.h"
#include "engine/ui/events/handlers.h"

namespace tarn {

// Zooms an orthographic camera with the wheel, and moves it by drags on this UI element.
class CameraControl final : public Component,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {
public:
    void OnBeginDrag(PointerData& data) override { startDragPos = data.position; }
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData&) override { RememberPosition(); }

    Ref<Camera> camera;
    float zoomSpeed = 5, moveSpeed = 0.08f;

private:
    void OnStart() override { RememberPosition(); }
    void OnFrame() override;
    void RememberPosition();

    Vector3 originalPos{0};
    Vector2 startDragPos{0};
};

}  // namespace tarn
