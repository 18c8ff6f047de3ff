/*
 * Mixes 62 percent of the ring's colour into the cloth's and sets it on each renderer below that
 * shares the cloth material.
 */
#include "battle_test/livery.h"

#include "engine/base/error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace tarn::BattleTest {

void Livery::OnStart() {
    const Color dye = Lerp(Required(cloth, "cloth").MainColor(), ring->color.WithAlpha(1), 0.62f);
    for (const Ref<MeshRenderer>& part : GetComponentsBelow<MeshRenderer>(true)) {
        // Set per renderer, so the shared material keeps its colour.
        if (part->SharedMaterial() == cloth) part->properties.SetColor("_Color", dye);
    }
}

}  // namespace tarn::BattleTest
