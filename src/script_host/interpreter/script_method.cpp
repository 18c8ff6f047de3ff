#include "script_host/interpreter/script_method.h"

#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/domain.h"
#include "script_host/interpreter/script_object.h"

namespace tarn {

Value ScriptMethod::Invoke(const ScriptObject* target, std::span<const Value> arguments) const {
    if (!signature_) throw Error("The script method was not found");
    mono::Domain& domain = *domain_;
    const mono::Entry entry(domain);
    if (signature_->isStatic) return mono::Call(domain, *signature_, nullptr, arguments);
    if (!target || &target->GetDomain() != &domain)
        throw Error("The method needs an object of its own domain");
    return mono::Call(domain, *signature_, target->Managed(), arguments);
}

}  // namespace tarn
