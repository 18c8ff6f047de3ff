#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/instantiate.h"

namespace tarn {

// A tree of objects to make instances of. It owns that tree, which stays backstage and never wakes.
class Template final : public Asset {
public:
    explicit Template(SceneObject& root) : root_(root) {}
    ~Template() override { DestroyAtOnce(root_); }

    // Throws once the tree has been destroyed.
    SceneObject& Root() const { return *root_; }

private:
    Ref<SceneObject> root_;
};

inline SceneObject& Instantiate(const Template& original, Ref<Transform> parent = {}) {
    return Instantiate(original.Root(), parent);
}

}  // namespace tarn
