/*
 * Each press of A or B clones another batch of arrows under its parent, so batches pile up.
 * AddArrow copies, activates, places and stretches an arrow; the caller then tints the renderer it
 * finds below the copy and makes the texture repeat, sprites by tile count and meshes by material
 * tiling.
 */
#include "tools/demos/models/dynamic_batch_combine.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"

namespace tarn {

namespace {

Transform& AddArrow(const SceneObject& original, Ref<Transform> parent, float x) {
    Transform& arrow = Instantiate(original, parent).GetTransform();
    // The copy is switched on explicitly, so the original may stay inactive as a template.
    arrow.Owner().SetActive(true);
    arrow.SetLocalPosition({x, 0, 0});
    arrow.SetLocalScale({1, 1, Random::Range(10, 100)});
    return arrow;
}

void TintAtRandom(Renderer& renderer) {
    renderer.properties.SetColor("_Color", {Random::Value(), Random::Value(), Random::Value(), 1});
}

}  // namespace

void DynamicBatchCombine::OnFrame() {
    if (Input::WasPressed(Key::A)) AddSpriteArrows();
    if (Input::WasPressed(Key::B)) AddMeshArrows();
}

void DynamicBatchCombine::AddSpriteArrows() {
    for (int i = -10; i < 10; ++i) {
        const Transform& arrow = AddArrow(Required(arrow_A, "arrow_A"), trans_A, 1.2f * i);
        // However many tiles there are, together they are as long as the arrow.
        const float tiles = i + 20;
        // The count runs from 10 at i = -10 to 29 at i = 9, so the division never meets zero; 10
        // tiles go with a y scale of 0.1.
        arrow.GetChild(0).SetLocalScale({1, 1 / tiles, 1});
        auto& renderer = Required(arrow.GetComponentBelow<SpriteRenderer>(), "The arrow's sprite renderer");
        renderer.size = {1, tiles};
        TintAtRandom(renderer);
    }
}

void DynamicBatchCombine::AddMeshArrows() {
    for (int i = -250; i < 250; ++i) {
        const Transform& arrow = AddArrow(Required(arrow_B, "arrow_B"), trans_B, 0.1f * i);
        auto& renderer = Required(arrow.GetComponentBelow<MeshRenderer>(), "The arrow's mesh renderer");
        TintAtRandom(renderer);
        renderer.OwnMaterial()->SetTextureTiling("_MainTex", {1, 100});
    }
}

}  // namespace tarn
