#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"

namespace tarn {

class Canvas;
class CanvasGroup;
class CanvasRenderer;
class Graphic;
class RectMask;
class SceneObject;
class Transform;

// One renderer, with what its ancestors do to it.
struct CanvasItem {
    CanvasRenderer* renderer = nullptr;
    Graphic* graphic = nullptr;  // may be null
    float alpha = 1;
    std::optional<Rect> clip;  // in the root canvas's space
    bool takesInput = true;
};

// What a root canvas, or a nested one with its own sorting order, draws.
struct CanvasLayer {
    Canvas* canvas;
    Canvas* root;
    std::vector<CanvasItem> items;
};

// Knows which objects carry UI components, so that drawing and raycasts walk the hierarchy without asking
// every component for its type. Components enter and leave by themselves.
class CanvasTree {
public:
    struct Node {
        Canvas* canvas = nullptr;
        CanvasRenderer* renderer = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;

        bool operator==(const Node&) const = default;
    };

    template <class T>
    void Enter(T* Node::*slot, T& component) {
        nodes_[&component.Owner()].*slot = &component;
    }
    template <class T>
    void Leave(T* Node::*slot, T& component) {
        const auto found = nodes_.find(&component.Owner());
        if (found == nodes_.end() || found->second.*slot != &component) return;
        found->second.*slot = nullptr;
        if (found->second == Node{}) nodes_.erase(found);
    }
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // The running root canvases, in the order of their waking.
    std::vector<Canvas*> Roots() const;
    // The root's own layer and then the nested ones, as things stand now.
    std::vector<CanvasLayer> LayersOf(Canvas& root) const;

private:
    class Walk;

    std::unordered_map<const SceneObject*, Node> nodes_;
    std::vector<Canvas*> canvases_;
};

// The upright rectangle around a transformed one.
Rect TransformRect(const Matrix4& matrix, const Rect& rect);

}  // namespace tarn
