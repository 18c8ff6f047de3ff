#pragma once

// The registry's members that are built above the core. The registry calls each function at that member's
// fixed place in its order; the function makes the member and registers it under its key. The places of a
// supplier that has not been provided stay empty.
namespace tarn {

class TarnFramework;

class ScriptHostSupplier {
public:
    virtual ~ScriptHostSupplier() = default;
    // The component must implement IScriptHost.
    virtual void AddScriptHost(TarnFramework& registry) = 0;
};

class NetworkSupplier {
public:
    virtual ~NetworkSupplier() = default;
    virtual void AddNetworkSystem(TarnFramework& registry) = 0;
    virtual void AddHttpPostSystem(TarnFramework& registry) = 0;
    virtual void AddHttpComponent(TarnFramework& registry) = 0;
    virtual void AddNetworkComponent(TarnFramework& registry) = 0;
};

class SdkSupplier {
public:
    virtual ~SdkSupplier() = default;
    virtual void AddSdkComponent(TarnFramework& registry) = 0;
};

}  // namespace tarn
