/*
 * Records which objects carry UI components and flattens the hierarchy below a root canvas into
 * layers of items ready to draw. Components enter and leave the node map, and canvases are also
 * kept in a list from which Roots picks. LayersOf starts a Walk, which goes depth first from the
 * root and carries alpha, clip and input state downwards, so that each item ends up with the
 * combined effect of its ancestors. Nothing is cached between calls.
 */
#include "engine/ui/canvas/canvas_tree.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"

namespace tarn {
namespace {

// Rectangles that do not meet give an empty one, not a negative size: 0 to 10 and 20 to 30 give 20
// to 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace

Rect TransformRect(const Matrix4& matrix, const Rect& rect) {
    const Vector2 center = TransformPoint(matrix, Vector3(rect.Center(), 0));
    // Adds up how far each transformed side reaches along x and y. A 4x2 rectangle turned by 90
    // degrees gets half extents (1, 2), so it becomes 2 wide and 4 high.
    const Vector2 half =
        (glm::abs(Vector2(matrix[0]) * rect.width) + glm::abs(Vector2(matrix[1]) * rect.height)) * 0.5f;
    return Rect::FromCorners(center - half, center + half);
}

class CanvasTree::Walk {
public:
    // The whole walk happens in the constructor, so LayersOf can take `layers` straight from a
    // temporary.
    Walk(const CanvasTree& tree, Canvas& root)
        : tree_(tree), root_(root), toRoot_(root.GetTransform().WorldToLocal()) {
        Visit(root.GetTransform(), {});
    }

    std::vector<CanvasLayer> layers;

private:
    struct Inherited {
        size_t layer = 0;
        float alpha = 1;
        std::optional<Rect> clip;
        bool canvasTakesInput = true, groupsTakeInput = true;
    };

    // The state is passed by value: what Apply changes reaches the children but not the siblings.
    // An object without a node changes nothing, yet its children are still visited.
    void Visit(const Transform& transform, Inherited state) {
        const SceneObject& object = transform.Owner();
        if (!object.IsActive()) return;
        const auto found = tree_.nodes_.find(&object);
        if (found != tree_.nodes_.end() && !Apply(found->second, object, state)) return;
        for (const Transform* child : transform.Children()) Visit(*child, state);
    }

    // False when nothing at or below the node is drawn.
    bool Apply(const Node& node, const SceneObject& object, Inherited& state) {
        if (Canvas* canvas = node.canvas) {
            if (!canvas->Enabled()) return false;
            state.canvasTakesInput = canvas->takesInput;
            // The root opens layer 0, which later items rely on. A nested canvas without its own
            // order adds to the layer around it; one with its own order starts afresh, free of the
            // masks above it.
            if (canvas == &root_ || canvas->hasOwnOrder) {
                state.layer = layers.size();
                state.clip.reset();
                layers.push_back({canvas, &root_});
            }
        }
        if (const CanvasGroup* group = node.group) {
            // A group at 0.5 inside another at 0.5 gives 0.25; if the inner one is independent,
            // 0.5.
            state.alpha = (group->independent ? 1 : state.alpha) * group->Alpha();
            state.groupsTakeInput = (group->independent || state.groupsTakeInput) && group->catchesPointer;
        }
        // Placed after the group and before the mask, so an object's own group affects its
        // renderer while its own mask cuts only what is below it.
        if (node.renderer) {
            layers[state.layer].items.push_back({node.renderer, node.graphic, state.alpha, state.clip,
                                                 state.canvasTakesInput && state.groupsTakeInput});
        }
        if (node.mask) {
            const LayoutRect& rect = object.GetLayoutRect();
            const Rect window = TransformRect(toRoot_ * rect.LocalToWorld(), rect.GetRect());
            state.clip = state.clip ? Intersection(*state.clip, window) : window;
        }
        return true;
    }

    const CanvasTree& tree_;
    Canvas& root_;
    Matrix4 toRoot_;
};

void CanvasTree::Add(Canvas& canvas) {
    Enter(&Node::canvas, canvas);
    canvases_.push_back(&canvas);
}

void CanvasTree::Remove(Canvas& canvas) {
    Leave(&Node::canvas, canvas);
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> CanvasTree::Roots() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases_) {
        // Asked anew each time, because a canvas may have gained or lost a canvas above it since
        // it was added.
        if (canvas->IsRunning() && &canvas->Root() == canvas) roots.push_back(canvas);
    }
    return roots;
}

std::vector<CanvasLayer> CanvasTree::LayersOf(Canvas& root) const {
    // Of two canvases on one object only the later is in the tree.
    const auto found = nodes_.find(&root.Owner());
    // Without this test the walk could meet another canvas in the root's node, open no layer, and
    // then index an empty vector.
    if (found == nodes_.end() || found->second.canvas != &root) return {};
    return Walk(*this, root).layers;
}

}  // namespace tarn
