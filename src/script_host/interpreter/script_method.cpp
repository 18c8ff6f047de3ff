#include "script_host/interpreter/script_method.h"

#include <mono/metadata/object.h>

#include "script_host/binding/bound_members.h"
#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/domain.h"
#include "script_host/interpreter/script_object.h"

namespace tarn {
namespace {

// Inside an Entry.
inline MonoObject* TargetIn(const mono::Domain& domain, const mono::Signature& signature,
                            const ScriptObject* target) {
    if (signature.isStatic) return nullptr;
    if (!target || &target->GetDomain() != &domain)
        throw Error("The method needs an object of its own domain");
    return target->Managed();
}

}  // namespace

Value ScriptNumber::ToValue() const {
    switch (kind_) {
        case TypeKind::Bool:
            return flag_;
        case TypeKind::Long:
            return large_;
        case TypeKind::Float:
            return single_;
        case TypeKind::Double:
            return twice_;
        default:
            return whole_;
    }
}

Value ScriptMethod::Invoke(const ScriptObject* target, std::span<const Value> arguments) const {
    if (!signature_) throw Error("The script method was not found");
    mono::Domain& domain = *domain_;
    const mono::Entry entry(domain);
    return mono::Call(domain, *signature_, TargetIn(domain, *signature_, target), arguments);
}

// Numbers of the parameters' own kinds are passed where they stand; others go the way of Invoke.
void ScriptMethod::Notify(const ScriptObject* target, std::span<const ScriptNumber> arguments) const {
    if (!signature_) throw Error("The script method was not found");
    const mono::Signature& signature = *signature_;
    mono::Domain& domain = *domain_;
    const mono::Entry entry(domain);
    MonoObject* self = TargetIn(domain, signature, target);

    void* pointers[kMaxCallSlots];
    bool asTheyStand = signature.isCallable && arguments.size() == signature.parameters.size();
    for (size_t i = 0; asTheyStand && i < arguments.size(); ++i) {
        asTheyStand = signature.parameters[i].plainKind == arguments[i].Kind();
        pointers[i] = const_cast<void*>(arguments[i].Address());
    }
    if (!asTheyStand) {
        std::vector<Value> values;
        for (const ScriptNumber& argument : arguments) values.push_back(argument.ToValue());
        mono::Call(domain, signature, self, values);
        return;
    }
    domain.Invoke(signature.method, self && signature.isOnValueType ? mono_object_unbox(self) : self,
                  pointers);
}

}  // namespace tarn

namespace tarn {

PreparedCall::PreparedCall(const ScriptMethod& method, std::shared_ptr<const ScriptObject> target,
                           std::span<const TypeKind> kinds) {
    if (!method) return;
    const mono::Signature& signature = *method.signature_;
    const bool asTheyStand = signature.isCallable && signature.parameters.size() == kinds.size() &&
                             std::ranges::equal(signature.parameters, kinds, {}, &mono::Slot::plainKind);
    if (!asTheyStand) return;
    if (!signature.isStatic) {
        if (!target || &target->GetDomain() != method.domain_.get()) return;
        target_ = std::move(target);
    }
    domain_ = method.domain_;
    method_ = signature.method;
    parameterCount_ = kinds.size();
    onValueType_ = signature.isOnValueType;
}

void PreparedCall::Notify(std::span<const ScriptNumber> arguments) const {
    if (arguments.size() != parameterCount_) throw Error("The script call takes {} numbers", parameterCount_);
    mono::Domain& domain = *domain_;
    const mono::Entry entry(domain);
    MonoObject* self = target_ ? target_->Managed() : nullptr;
    void* pointers[kMaxCallSlots];
    for (size_t i = 0; i < arguments.size(); ++i) pointers[i] = const_cast<void*>(arguments[i].Address());
    domain.Invoke(method_, self && onValueType_ ? mono_object_unbox(self) : self, pointers);
}

}  // namespace tarn
