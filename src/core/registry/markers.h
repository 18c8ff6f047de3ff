#pragma once

namespace tarn {

namespace TFW {
// What the registry holds as a component. Every implementation is also an Object.
class IComponent {
public:
    virtual ~IComponent() = default;
};
}  // namespace TFW

// What the registry holds as a system. Every implementation is also an Object.
class ISystem {
public:
    virtual ~ISystem() = default;
};

// The key of the platform SDK's component.
class ISDKComponent : public TFW::IComponent {};

}  // namespace tarn
