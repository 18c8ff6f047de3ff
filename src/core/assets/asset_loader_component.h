#pragma once

#include <string>

#include "core/registry/markers.h"
#include "engine/base/delegate.h"
#include "engine/reflect/value.h"

namespace tarn {

class SceneObject;
class Transform;

// Loads report no failure: the callback, which may be empty, then gets an empty result.
class ILoadAsssetComponent : public TFW::IComponent {
public:
    using Loaded = ActionOf<const Value&>;

    // The instance's handle is kept in the load history under `name`.
    virtual void InstantiateAsync(const std::string& name, Ref<Transform> paren,
                                  ActionOf<Ref<SceneObject>> action) = 0;
    // After the callback the handle is released, or else kept in the load history under `name`.
    virtual void LoadAssetAsync(const std::string& name, Loaded action, bool release) = 0;
    // A built-in resource, by path.
    virtual void LoadAssetAsync_local(const std::string& name, Loaded action) = 0;
};

// Runs each load as a task of GameMain, so that its callback comes in a later frame.
class AssetLoaderComponent : public Object, public virtual ILoadAsssetComponent {
public:
    void InstantiateAsync(const std::string& name, Ref<Transform> paren,
                          ActionOf<Ref<SceneObject>> action) override;
    void LoadAssetAsync(const std::string& name, Loaded action, bool release) override;
    void LoadAssetAsync_local(const std::string& name, Loaded action) override;

    // LoadAssetAsync without a task: it starts at once and calls back as soon as the load ends.
    void LoadAsset(const std::string& name, Loaded action, bool release);
};

}  // namespace tarn
