#pragma once

#include <memory>
#include <span>

#include "engine/reflect/value.h"

namespace tarn {

class ScriptObject;

namespace mono {
class Domain;
struct Signature;
}  // namespace mono

// A method of a script type. It is empty when its look-up found nothing. Main thread only.
class ScriptMethod {
public:
    ScriptMethod() = default;
    ScriptMethod(std::shared_ptr<mono::Domain> domain, const mono::Signature& signature)
        : domain_(std::move(domain)), signature_(&signature) {}

    explicit operator bool() const { return signature_ != nullptr; }

    // The arguments are converted to the declared parameter types; numbers need no allocation. `target` is
    // ignored by a static method. What the script throws arrives as a ScriptError.
    Value Invoke(const ScriptObject* target, std::span<const Value> arguments = {}) const;

private:
    std::shared_ptr<mono::Domain> domain_;
    const mono::Signature* signature_ = nullptr;
};

}  // namespace tarn
