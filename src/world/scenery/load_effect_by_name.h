/*
 * Swaps effects by copying the chosen list entry with effectTrans and keeping that copy in
 * lastEffect for the next call to destroy.
 */
#pragma once

#include <vector>

#include "engine/scene/instantiate.h"

namespace tarn {

// Shows one of its effects at a time.
class LoadEffectByName final : public Component {
public:
    void LoadEffect(int id) {
        // Looked up before anything is destroyed.
        const SceneObject& effect = Required(At(effectList, id, "effectList"), "The effect");
        Destroy(lastEffect);
        lastEffect = Instantiate(effect, effectTrans);
        lastEffect->SetActive(true);
    }

    std::vector<Ref<SceneObject>> effectList;
    Ref<Transform> effectTrans;
    Ref<SceneObject> lastEffect;
};

}  // namespace tarn
