#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tarn {
class Material;
class SpriteRenderer;
}  // namespace tarn

namespace tarn::BattleTest {

// Both sides use the same models. This dyes a model's cloth after the ring that its unit has tinted.
class Livery final : public Component {
public:
    Ref<SpriteRenderer> ring;
    std::shared_ptr<Material> cloth;

private:
    void OnStart() override;
};

}  // namespace tarn::BattleTest
