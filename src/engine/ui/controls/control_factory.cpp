/*
 * Builds UI children in code and copies placement between sibling rectangles. New children take
 * their parent's layer.
 */
#include "engine/ui/controls/control_factory.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_element.h"

namespace tarn {
namespace {

SceneObject& MakeChild(Transform& parent, std::string name) {
    SceneObject& child = SceneObject::CreateUi(std::move(name), parent);
    child.SetLayer(parent.Owner().Layer());
    return child;
}

}  // namespace

Image& ControlFactory::MakeImage(Transform& parent) {
    return MakeChild(parent, "Image").AddComponent<Image>();
}

CanvasRenderer& ControlFactory::MakeUnderlay(Transform& parent, std::string name) {
    const Ref<SceneObject> existing = parent.FindChild(name);
    // An object found by name keeps its layer, but is still moved to the front and given the
    // components it lacks, so a repeated call makes no second child.
    SceneObject& child = existing ? *existing : MakeChild(parent, std::move(name));
    child.GetTransform().MakeFirstSibling();
    child.GetOrAddComponent<LayoutElement>().ignoreLayout = true;
    return child.GetOrAddComponent<CanvasRenderer>();
}

void CopyPlacement(const LayoutRect& model, LayoutRect& rect) {
    // An InputField calls this every frame of an edit, so these three are written only where they
    // differ.
    if (rect.LocalPosition() != model.LocalPosition()) rect.SetLocalPosition(model.LocalPosition());
    if (rect.LocalRotation() != model.LocalRotation()) rect.SetLocalRotation(model.LocalRotation());
    if (rect.LocalScale() != model.LocalScale()) rect.SetLocalScale(model.LocalScale());
    // Anchors and pivot go first, because the size delta and anchored position are measured
    // against them.
    rect.SetAnchorMin(model.AnchorMin());
    rect.SetAnchorMax(model.AnchorMax());
    rect.SetPivot(model.Pivot());
    rect.SetSizeDelta(model.SizeDelta());
    rect.SetAnchoredPosition(model.AnchoredPosition());
}

}  // namespace tarn
