/*
 * Registers enabled groups with the CanvasTree and answers, by climbing the parents, whether an
 * object may be interacted with.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/base/services.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas_tree.h"

namespace tarn {

bool CanvasGroup::AllowsInteraction(const SceneEntity& entity) {
    for (Ref<Transform> at = entity.GetTransform(); at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        // Tested before `independent`, so an independent group can still lock its own content; it
        // only ends the climb. Disabled groups are passed over entirely.
        if (!group->interactable) return false;
        if (group->independent) break;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    Service<CanvasTree>().Enter(&CanvasTree::Node::group, *this);
}

void CanvasGroup::OnDisable() {
    Service<CanvasTree>().Leave(&CanvasTree::Node::group, *this);
}

}  // namespace tarn
