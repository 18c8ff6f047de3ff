#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "world/ocean/wave_field.h"

namespace tarn::PhillipsOcean {

// A sea whose waves are worked out on a pool thread. No frame waits for them: they move on as often as the
// worker finishes.
class Ocean final : public Component, public WaveFieldSettings {
public:
    // A flat grid of size x size vertices.
    std::shared_ptr<Mesh> MakeMesh(int size) const;
    // Gives the material the share of light that water reflects, by the cosine of the angle of incidence.
    void CreateFresnelLookUp();
    // Counts that no sea can have are an error naming the field.
    void OnFieldsLoaded() override;

    std::shared_ptr<Material> m_mat;
    int m_numGridsX = 2, m_numGridsZ = 2;
    Vector2 m_offset{0};  // along x and y

    std::vector<Ref<SceneObject>> m_oceanGrid;
    std::shared_ptr<Mesh> m_mesh;

private:
    void OnStart() override;
    void OnFrame() override;
    void CreateGrid();

    // Shared with the worker, so that the component can go at any time.
    std::shared_ptr<WaveField> field_;
};

}  // namespace tarn::PhillipsOcean
