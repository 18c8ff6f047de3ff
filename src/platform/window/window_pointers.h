#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/events/handlers.h"

namespace tarn {

// Follows a drag for as long as the pointer stays in the screen's top right corner.
class WindowOnDrag final : public Component, public DragHandler {
public:
    void OnDrag(PointerData& data) override;
};

// Logs where its object is pressed.
class WindowOnPointDown final : public Component, public PointerDownHandler {
public:
    void OnPointerDown(PointerData& data) override;
    void SetTargetPosition(Vector2 /*point*/) {}

    Ref<Transform> OrPoint;
    Vector3 mapSize;
    Vector2 miniMapSize;
};

}  // namespace tarn
