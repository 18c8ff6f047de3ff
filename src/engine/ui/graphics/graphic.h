#pragma once

#include <memory>

#include "engine/scene/layout_rect.h"
#include "engine/ui/graphics/mesh_builder.h"

namespace tarn {

class Canvas;
class CanvasRenderer;
class Material;
class Texture;

enum class RebuildStage { PreRender, LatePreRender };

// Takes part in the canvas update, after layout and before drawing.
class Rebuildable {
public:
    virtual ~Rebuildable() = default;
    // Called once for each stage in the update that follows a QueueRebuild.
    virtual void Rebuild(RebuildStage stage) = 0;
};

// `element` must be a component; it is passed over when it is not running by then.
void QueueRebuild(Rebuildable& element);

// Something drawn in a layout rectangle; one to an object. Its mesh is filled again only after it has been
// marked dirty: moving, fading or masking it costs no rebuild. By itself it is a plain coloured rectangle.
// A subclass that overrides one of the On... functions calls this class's too.
class Graphic : public Component, public Rebuildable {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { ChangeGeometry(color_, color); }
    // Null stands for the default UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // Null stands for plain white.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    // Empty when it is not below a canvas.
    Ref<Canvas> GetCanvas() const;
    CanvasRenderer& GetRenderer();

    virtual void MarkGeometryDirty();
    void MarkMaterialDirty();
    // Its preferred size may be another.
    void MarkLayoutDirty();
    void MarkAllDirty();

    void Rebuild(RebuildStage stage) override;
    // Fills the mesh before it returns.
    void RebuildGeometry();
    // Gives the rectangle the size of the picture, where there is one.
    virtual void UseNativeSize() {}

    bool catchesPointer = true;

protected:
    // `mesh` comes empty. The object's mesh effects get it afterwards.
    virtual void FillMesh(MeshBuilder& mesh);
    // The root canvas has another number of pixels per unit.
    virtual void OnCanvasScaleChanged() {}

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;
    void OnParentChanged() override;

    template <class T>
    void ChangeGeometry(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkGeometryDirty();
    }
    // Makes the rectangle this size, whatever its anchors were.
    void SetFixedSize(Vector2 size);

private:
    friend class Canvas;
    void Queue();

    Color color_ = Colors::kWhite;
    std::shared_ptr<Material> material_;
    Ref<CanvasRenderer> renderer_;
    bool geometryDirty_ = true, materialDirty_ = true, queued_ = false;
};

}  // namespace tarn
