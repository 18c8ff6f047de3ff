/*
 * Switches objects on or off and starts the tweens of a selection. Select compares the request
 * with the owner's active state, so repeating a request does not restart the animation.
 */
#include "ui/controls/toggles/select_scale_effect.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas_group.h"

namespace tarn {

void SelectScaleEffect::Select(bool select) {
    // Read first, since the list switched next may hold the owner itself.
    const bool wasSelected = Owner().IsSwitchedOn();
    // Selecting again still switches these on; deselecting what is not selected leaves them alone.
    if (select || wasSelected) SetAllActive(ActiveObjectsOnly, select);
    if (select == wasSelected) return;
    if (select) Owner().SetActive(true);
    Animate(select);
}

void SelectScaleEffect::Animate(bool select) {
    const Vector3 scale = select ? scaleLarge : Vector3(1);
    for (const Ref<SceneObject>& object : scaleObjectsAndActive) {
        if (!object) continue;
        Tween& tween = Tweens::Scale(object->GetTransform(), scale, effectTime);
        if (!select) tween.WhenDone([object] { object->SetActive(false); });
    }
    const Vector2 anchor = select ? desAnchor : oriAnchor;
    for (const Ref<SceneObject>& object : moveAnchorObjects) {
        if (object && anchor != Vector2(0)) Tweens::MoveAnchored(object->GetLayoutRect(), anchor, effectTime);
    }
    for (const Ref<SceneObject>& object : scaleObjectsOnly) {
        if (object) Tweens::Scale(object->GetTransform(), scale, effectTime);
    }
    const float alpha = select ? 1 : 0;
    for (const Ref<CanvasGroup>& group : fadeObjects) {
        if (!group) continue;
        // Each fade starts from the opposite end, 0 when selecting and 1 when deselecting,
        // whatever the alpha was before.
        group->SetAlpha(1 - alpha);
        Tweens::Property(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, effectTime);
    }
}

}  // namespace tarn
