#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace tarn {

class SceneObject;
class Transform;

enum class SceneMode { Single, Additive };

// A set of root objects that are loaded and unloaded together. The world owns it; a Ref to it is empty
// once it has been unloaded.
class Scene final : public Object {
public:
    const std::string& Name() const { return name_; }
    std::string ToString() const override { return name_; }
    const std::vector<Transform*>& Roots() const { return roots_; }

    // No object of a scene is active before it is loaded, so it can be built without anything waking.
    bool IsLoaded() const { return loaded_; }

    SceneObject& CreateObject(std::string name);
    // Makes the object one of this scene's roots, keeping its local placement.
    void Adopt(SceneObject& object);

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;
    explicit Scene(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<Transform*> roots_;
    bool loaded_ = false;
};

}  // namespace tarn
