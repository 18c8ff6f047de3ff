/*
 * Finds the root of a canvas, answers for its mode, camera and texture channels, and gives a root
 * its size and place. Settings are read through Root(), so a nested canvas follows the topmost
 * one. FitToScreen works out scale and pose, Place turns them into values local to the parent, and
 * the graphics below hear of it only when the scale has changed. OnWake adds the LayoutRect before
 * it calls FitToScreen, because Place writes to it.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas_batches.h"
#include "engine/ui/canvas/canvas_drawing.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_update.h"
#include "engine/ui/events/ui_dispatcher.h"

namespace tarn {
namespace {

// Height of the camera's view in world units. An orthographic size of 5 gives 10 at any distance;
// a 60 degree field of view gives about 115.5 at distance 100.
float ViewHeightAt(const Camera& camera, float distance) {
    return 2 * (camera.orthographic ? camera.orthographicSize
                                    : distance * std::tan(glm::radians(camera.fieldOfView) / 2));
}

}  // namespace

Canvas::Canvas() : batches_(std::make_unique<CanvasBatches>()) {}
// Defined here because unique_ptr needs the complete CanvasBatches to delete it, and the header
// only declares that class.
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::Of(const SceneEntity& entity) {
    return entity.GetComponentAbove<Canvas>();
}

Canvas& Canvas::Root() {
    // The search starts at the parent, since Of also looks at the object itself and would find
    // this canvas again without end.
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<Canvas> above = parent ? Of(*parent) : nullptr;
    return above ? above->Root() : *this;
}

CanvasMode Canvas::EffectiveMode() {
    const Canvas& root = Root();
    // A result of Camera therefore means that the root has a camera, which FitToScreen relies on
    // when it dereferences `camera`.
    return root.mode == CanvasMode::Camera && !root.camera ? CanvasMode::Overlay : root.mode;
}

Ref<Camera> Canvas::EventCamera() {
    if (EffectiveMode() == CanvasMode::Overlay) return {};
    return Root().camera ? Root().camera : Camera::Main();
}

void Canvas::EnableUvChannel(int set) {
    // Checked before the shift, which is undefined for a negative count. Set 0 is on from the
    // start.
    if (set < 0 || set > 3) throw Error("There is no texture coordinate set {}", set);
    Root().uvChannels_ |= 1 << set;
}

void Canvas::FitToScreen() {
    if (&Root() != this) return;
    const CanvasMode effective = EffectiveMode();
    // At least one pixel each way, so that the division by pixels.y below cannot be by zero.
    const Vector2 pixels =
        glm::max(effective == CanvasMode::Camera ? camera->PixelSize() : Screen().Size(), 1.0f);
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(pixels) : 1;
    const bool rescaled = std::exchange(scaleFactor_, scale) != scale;

    if (effective == CanvasMode::Overlay) {
        // For 1920x1080 pixels and a scale of 1.5 the canvas measures 1280x720 units, is centred
        // at (960, 540) and has a world scale of 1.5.
        Place(pixels / scale, Vector3(pixels * 0.5f, 0), {}, scale);
    } else if (effective == CanvasMode::Camera) {
        const Transform& eye = camera->GetTransform();
        // The height in units, pixels.y / scale, times this world scale gives exactly the height
        // of the view at that distance.
        Place(pixels / scale, eye.Position() + eye.Forward() * cameraDistance, eye.Rotation(),
              ViewHeightAt(*camera, cameraDistance) * scale / pixels.y);
    }
    if (!rescaled) return;
    for (const Ref<Graphic>& graphic : GetComponentsBelow<Graphic>()) {
        if (graphic) graphic->OnCanvasScaleChanged();
    }
}

// Only what differs is set, so that a canvas at rest keeps its batches.
void Canvas::Place(Vector2 size, Vector3 position, Quaternion rotation, float worldUnits) {
    Vector3 scale(worldUnits);
    LayoutRect& rect = GetLayoutRect();
    if (const Ref<Transform> parent = rect.Parent()) {
        const Vector3 above = parent->WorldScale();
        // Cancels the parent's scale so that the canvas keeps its intended world size; a parent
        // flattened to zero on some axis cannot be divided out.
        if (above.x * above.y * above.z != 0) scale /= above;
        position = parent->PointToLocal(position);
        rotation = glm::inverse(parent->Rotation()) * rotation;
    }
    rect.SetAnchorMin(Vector2(0.5f));
    rect.SetAnchorMax(Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeDelta(size);
    if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
    // Going through the parent's inverse leaves rounding errors, so an exact comparison could set
    // the rotation again in every frame.
    if (glm::length(rect.LocalRotation() - rotation) > 1e-6f) rect.SetLocalRotation(rotation);
    if (rect.LocalPosition() != position) rect.SetLocalPosition(position);
}

void Canvas::OnWake() {
    Owner().GetOrAddComponent<LayoutRect>();
    Service<CanvasTree>().Add(*this);
    Service<CanvasUpdate>();
    Service<CanvasDrawing>();
    UiEvents();
    FitToScreen();
}

void Canvas::OnDestroy() {
    Service<CanvasTree>().Remove(*this);
}

}  // namespace tarn
