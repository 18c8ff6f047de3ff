#pragma once

#include "core/ui/serializable_key_object.h"

namespace tarn {

class IUISystem;

// The base of the script's views. Once the registry has started, the script hears when one is shown,
// hidden or about to be destroyed.
class UIView : public SerializableKeyObject {
public:
    // That of its object, from its waking on.
    int InstanceID() const { return instanceID; }

    Ref<SceneObject> mGO;
    Ref<Transform> mTF;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Report(void (IUISystem::*event)(int)) const;

    int instanceID = 0;
};

}  // namespace tarn
