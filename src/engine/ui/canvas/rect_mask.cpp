/*
 * Enters the mask in the canvas tree while it is enabled, after making sure that its object has a
 * LayoutRect.
 */
#include "engine/ui/canvas/rect_mask.h"

#include "engine/base/services.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas_tree.h"

namespace tarn {

void RectMask::OnEnable() {
    Owner().GetOrAddComponent<LayoutRect>();
    Service<CanvasTree>().Enter(&CanvasTree::Node::mask, *this);
}

void RectMask::OnDisable() {
    Service<CanvasTree>().Leave(&CanvasTree::Node::mask, *this);
}

}  // namespace tarn
