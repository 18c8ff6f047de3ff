#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/reflect/type_ref.h"
#include "engine/reflect/value.h"

struct _MonoMethod;

namespace tarn {

class ScriptObject;

namespace mono {
class Domain;
struct Signature;
}  // namespace mono

// A number or a flag, passed to the script as it stands.
class ScriptNumber {
public:
    ScriptNumber(bool flag) : kind_(TypeKind::Bool), flag_(flag) {}
    ScriptNumber(int whole) : kind_(TypeKind::Int), whole_(whole) {}
    ScriptNumber(std::int64_t large) : kind_(TypeKind::Long), large_(large) {}
    ScriptNumber(float single) : kind_(TypeKind::Float), single_(single) {}
    ScriptNumber(double twice) : kind_(TypeKind::Double), twice_(twice) {}

    TypeKind Kind() const { return kind_; }
    const void* Address() const { return &large_; }
    Value ToValue() const;

private:
    TypeKind kind_;
    union {
        bool flag_;
        int whole_;
        std::int64_t large_;
        float single_;
        double twice_;
    };
};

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
    // The same with numbers and flags alone, and no result: no Value is made on the way when the parameters
    // have the arguments' very types, which suits the calls made every frame.
    void Notify(const ScriptObject* target, std::span<const ScriptNumber> arguments = {}) const;

private:
    friend class PreparedCall;

    std::shared_ptr<mono::Domain> domain_;
    const mono::Signature* signature_ = nullptr;
};

// A method of one object, for numbers of its parameters' very kinds: what Notify checks at every call is
// checked here once, which suits the calls made every frame.
class PreparedCall {
public:
    PreparedCall() = default;
    // Empty unless `method` takes numbers of `kinds` alone and `target` belongs to its domain.
    PreparedCall(const ScriptMethod& method, std::shared_ptr<const ScriptObject> target,
                 std::span<const TypeKind> kinds);

    explicit operator bool() const { return method_ != nullptr; }

    // Numbers of the kinds it was made for, in their order. What the script throws arrives as a ScriptError.
    void Notify(std::span<const ScriptNumber> arguments) const;

private:
    std::shared_ptr<mono::Domain> domain_;
    std::shared_ptr<const ScriptObject> target_;  // null for a static method
    _MonoMethod* method_ = nullptr;
    size_t parameterCount_ = 0;
    bool onValueType_ = false;
};

}  // namespace tarn
