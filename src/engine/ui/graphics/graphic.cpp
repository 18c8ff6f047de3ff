/*
 * Collects changes to a graphic in dirty flags and hands its material and mesh to the canvas
 * renderer in a later rebuild. Setters raise a flag and queue the graphic if it is running; the
 * PreRender stage then handles the flags that are raised. Layout changes skip this queue and go
 * straight to the layout hooks. OnEnable marks everything, which also picks up changes made while
 * the graphic was not running.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/base/services.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/canvas/canvas_tree.h"
#include "engine/ui/canvas/layout_source.h"
#include "engine/ui/graphics/mesh_effect.h"

namespace tarn {
namespace {

// Lends its memory to one fill after the other.
struct SpareMesh {
    MeshBuilder mesh;
};

}  // namespace

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    MarkMaterialDirty();
}

Ref<Canvas> Graphic::GetCanvas() const {
    return Canvas::Of(*this);
}

CanvasRenderer& Graphic::GetRenderer() {
    if (!renderer_) renderer_ = Owner().GetOrAddComponent<CanvasRenderer>();
    return *renderer_;
}

void Graphic::MarkGeometryDirty() {
    geometryDirty_ = true;
    Queue();
}

void Graphic::MarkMaterialDirty() {
    materialDirty_ = true;
    Queue();
}

void Graphic::MarkLayoutDirty() {
    if (IsRunning()) Service<LayoutHooks>().sourceChanged(GetLayoutRect());
}

void Graphic::MarkAllDirty() {
    MarkMaterialDirty();
    MarkLayoutDirty();
    MarkGeometryDirty();
}

void Graphic::Queue() {
    // While it is not running the exchange is not reached, so `queued_` stays low and OnEnable can
    // still queue it.
    if (IsRunning() && !std::exchange(queued_, true)) QueueRebuild(*this);
}

void Graphic::Rebuild(RebuildStage stage) {
    if (stage != RebuildStage::PreRender) return;
    // Lowered before the work, so that a mark made during it queues another rebuild.
    queued_ = false;
    if (std::exchange(materialDirty_, false)) GetRenderer().SetMaterial(material_, MainTexture());
    if (geometryDirty_) RebuildGeometry();
}

void Graphic::RebuildGeometry() {
    if (!IsRunning()) return;
    geometryDirty_ = false;
    // Moving the mesh out and back keeps its memory from fill to fill.
    MeshBuilder mesh = std::move(Service<SpareMesh>().mesh);
    mesh.Clear();
    const Vector2 size = GetLayoutRect().Size();
    // A negative size skips only the fill: effects still run, and the result replaces the old
    // mesh.
    if (size.x >= 0 && size.y >= 0) FillMesh(mesh);
    for (const Ref<MeshEffect>& effect : GetComponents<MeshEffect>()) {
        if (effect && effect->IsRunning()) effect->ModifyMesh(mesh);
    }
    GetRenderer().SetMesh(mesh);
    Service<SpareMesh>().mesh = std::move(mesh);
}

void Graphic::FillMesh(MeshBuilder& mesh) {
    mesh.AddRect(GetLayoutRect().GetRect(), color_);
}

void Graphic::SetFixedSize(Vector2 size) {
    LayoutRect& rect = GetLayoutRect();
    // With both anchors at one point, the size delta is the size itself.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

void Graphic::OnWake() {
    Owner().GetOrAddComponent<LayoutRect>();
    GetRenderer();
}

void Graphic::OnEnable() {
    Service<CanvasTree>().Enter(&CanvasTree::Node::graphic, *this);
    MarkAllDirty();
}

void Graphic::OnDisable() {
    Service<CanvasTree>().Leave(&CanvasTree::Node::graphic, *this);
    queued_ = false;
    if (renderer_) renderer_->Clear();
    // Calls the hook directly, past the IsRunning test in MarkLayoutDirty.
    Service<LayoutHooks>().sourceChanged(GetLayoutRect());
}

void Graphic::OnRectChanged() {
    MarkGeometryDirty();
    MarkLayoutDirty();
}

void Graphic::OnParentChanged() {
    MarkAllDirty();
}

}  // namespace tarn
