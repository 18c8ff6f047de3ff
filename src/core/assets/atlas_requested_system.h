#pragma once

#include "engine/scene/component.h"

namespace tarn {

// Answers the engine when a UI element needs an atlas that is not loaded. An answer stays for the run.
class AtlasRequestedSystem final : public Component {
public:
    // The one that woke last.
    static Ref<AtlasRequestedSystem> Instance() { return _instance; }

    // From the load history, or else through the asset loader into it.
    void SetRequested();
    // Straight from the packages, for scenes without a registry.
    void SetRequested_Test();

private:
    void OnWake() override { _instance = this; }

    static inline Ref<AtlasRequestedSystem> _instance;
};

}  // namespace tarn
