#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace tarn {

// A polygon whose corners lie at equal angles around the pivot, each at a distance of its own: a radar chart.
class UIPolygonTest final : public Graphic {
public:
    std::shared_ptr<Texture> MainTexture() const override { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture);

    // A regular one, from the next redraw on.
    void DrawPolygon(int corners);
    // One corner for each distance, 1 being the full radius; nothing is drawn without any.
    void DrawPolygon(std::vector<float> distances);

    std::shared_ptr<Texture> m_Texture;
    bool fill = true;  // switched off, the sides have no width
    int sides = 3;
    float rotation = 0;
    std::vector<float> VerticesDistances = std::vector<float>(3);  // once drawn, the first is repeated last
    float size = 0;  // follows the shorter side of its rectangle

private:
    void OnFrame() override;
    void FillMesh(MeshBuilder& mesh) override;
};

}  // namespace tarn
