#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tarn {

enum class ShadowMode { Off, On, TwoSided, ShadowsOnly };

// The base of the components that draw something in the world with one material. It culls by layer, distance
// and bounds; a subclass gives the geometry.
class Renderer : public Component, private DrawSource {
public:
    // May be null: the subclass's default is drawn then.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // A copy for this renderer alone, made at the first call.
    const std::shared_ptr<Material>& OwnMaterial();

    // An instance shares the material, so it is no longer this renderer's alone.
    void OnFieldsCopying() override { ownsMaterial_ = false; }

    // In the world.
    virtual Bounds WorldBounds() = 0;

    PropertyBlock properties;  // these win over the material's
    int sortingOrder = 0;
    ShadowMode shadowMode = ShadowMode::On;
    bool receiveShadows = true;
    int lightmapIndex = -1;              // into RenderSettings::lightmaps
    Vector4 lightmapTiling{1, 1, 0, 0};  // the scale, then the offset

protected:
    // An override calls these too.
    void OnEnable() override { StartDrawing(); }
    void OnDisable() override { StopDrawing(); }

    // `draw` has everything but the mesh, with the transform's matrix. Left without a mesh, it is dropped.
    virtual void FillDraw(const Camera& camera, Draw& draw) = 0;
    virtual std::string_view DefaultShader() const { return "Engine/Sprite"; }

private:
    void CollectDraws(const Camera& camera, DrawList& draws) final;

    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

// The box around a transformed box.
Bounds TransformBounds(const Matrix4& matrix, const Bounds& bounds);

}  // namespace tarn
