/*
 * Turns a renderer component into at most one Draw for a camera. CollectDraws rejects by layer and
 * distance, fills a Draw from the component's fields, and calls the subclass's FillDraw last. The
 * box from WorldBounds decides the culling and the sort position, so one that is too small makes
 * visible things vanish. Beside this, ownsMaterial_ is kept in step with material_, so that
 * OwnMaterial copies a shared material once.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tarn {
namespace {

// Whether the box lies wholly beyond one side of the camera's view.
bool IsOutOfView(const Camera& camera, const Bounds& bounds) {
    // GLM stores columns, so the transpose makes rows[i] a row of the view-projection matrix. Row
    // 3 plus or minus row 0, 1 or 2 is then a side of the view in world space, positive inside.
    const Matrix4 rows = glm::transpose(camera.ProjectionMatrix() * camera.ViewMatrix());
    const Vector4 center(bounds.Center(), 1);
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // The second term is the box's reach along the plane's normal, so the sum is negative
            // only when even the innermost corner is outside. A box beyond no single side is kept,
            // though it may still miss the view near a corner.
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), bounds.Size()) / 2 < 0)
                return true;
        }
    }
    return false;
}

// The distance to the nearest point of the box along the view direction, not to its centre, so a
// large box is dropped only once all of it is past the limit.
float DistanceAhead(const Camera& camera, const Bounds& bounds) {
    const Vector3 forward = camera.GetTransform().Forward();
    return glm::dot(forward, bounds.Center() - camera.GetTransform().Position()) -
           glm::dot(glm::abs(forward), bounds.Size()) / 2;
}

bool IsBeyondLayerDistance(const Camera& camera, int layer, const Bounds& bounds) {
    // A layer past the end of the list gets 0, which means no limit.
    const float limit = layer < std::ssize(camera.layerCullDistances) ? camera.layerCullDistances[layer] : 0;
    return limit > 0 && DistanceAhead(camera, bounds) > limit;
}

}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Setting the material it already has keeps the ownership; any other ends it. The comparison
    // must come before the move empties `material`.
    ownsMaterial_ &= material == material_;
    material_ = std::move(material);
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(material_ ? *material_ : *Material::Default(DefaultShader()));
        ownsMaterial_ = true;
    }
    return material_;
}

void Renderer::CollectDraws(const Camera& camera, DrawList& draws) {
    const int layer = Owner().Layer();
    if (!camera.SeesLayer(layer)) return;
    const Bounds bounds = WorldBounds();
    if (IsBeyondLayerDistance(camera, layer, bounds)) return;

    Draw draw{.material = (material_ ? material_ : Material::Default(DefaultShader())).get(),
              .matrix = GetTransform().LocalToWorld(),
              .properties = &properties,
              .sortingOrder = sortingOrder,
              .sortPosition = bounds.Center(),
              .visible = shadowMode != ShadowMode::ShadowsOnly && !IsOutOfView(camera, bounds),
              .receivesShadows = receiveShadows,
              .lightmapIndex = lightmapIndex,
              .lightmapTiling = lightmapTiling};
    draw.castsShadow = shadowMode != ShadowMode::Off && draw.material->Queue() <= RenderQueue::kLastOpaque;
    // An object out of view stays in the list while it casts a shadow, since the shadow may fall
    // into view. One beyond its layer's distance has already returned and casts none.
    if (!draw.visible && !draw.castsShadow) return;
    FillDraw(camera, draw);
    draws.push_back(draw);
}

// Sums what each side of the box adds along the world's axes. A box of size (2, 4, 0) turned by 90
// degrees about z gets the reach (0, 1, 0) + (2, 0, 0), so the result is 4 wide and 2 high.
Bounds TransformBounds(const Matrix4& matrix, const Bounds& bounds) {
    const Vector3 center = TransformPoint(matrix, bounds.Center());
    Vector3 reach(0);
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vector3(matrix[axis]) * bounds.Size()[axis]) / 2.0f;
    return {center - reach, center + reach};
}

}  // namespace tarn
