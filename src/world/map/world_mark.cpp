/*
 * Projects a world object's shifted position to the screen, then into the local space of a layout
 * rectangle, and puts the marker there. Init stores the references and derives the scale before
 * its first SetPos.
 */
#include "world/map/world_mark.h"

#include "engine/base/application.h"
#include "engine/ui/canvas/screen_space.h"

namespace tarn {

void WorldMark::Init(Ref<SceneObject> over, Ref<LayoutRect> view, Ref<Camera> ofWorld, Ref<Camera> ofUi,
                     Vector3 shift) {
    target = over;
    rect = view;
    worldCamera = ofWorld;
    uiCamera = ofUi;
    offset = shift;
    const float width = Required(rect, "rect").Size().x;
    // A view 960 units wide on a 1920-pixel screen gives 2; a width of 0 must not become a
    // divisor.
    scale = width > 0 ? Screen().Size().x / width : 1;
    SetPos();
}

void WorldMark::SetPos() {
    if (!target || !rect || !uiCamera) return;
    const Vector2 screen =
        Required(worldCamera, "worldCamera").WorldToScreen(target->GetTransform().Position() + offset);
    if (const auto local = ScreenToLocal(*rect, screen * scale, uiCamera))
        GetTransform().SetLocalPosition({*local, 0});
}

}  // namespace tarn
