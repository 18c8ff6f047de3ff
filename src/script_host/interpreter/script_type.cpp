#include "script_host/interpreter/script_type.h"

#include <mono/metadata/attrdefs.h>
#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/domain.h"
#include "script_host/interpreter/script_object.h"

namespace tarn {

std::string ScriptType::FullName() const {
    const mono::Entry entry(*domain_);
    return mono::NameOf(type_);
}

std::string ScriptType::NativeBaseName() const {
    const mono::Entry entry(*domain_);
    return mono::ReadText(domain_->CallHelper("NativeBaseName", {domain_->Reflect(type_)}));
}

template <class Predicate>
ScriptMethod ScriptType::Find(std::string_view name, Predicate matches) const {
    const mono::Entry entry(*domain_);
    for (MonoClass* type = type_; type; type = mono_class_get_parent(type)) {
        void* position = nullptr;
        while (MonoMethod* method = mono_class_get_methods(type, &position)) {
            if (mono_method_get_name(method) != name) continue;
            const mono::Signature& signature = domain_->SignatureOf(method);
            if (matches(signature)) return {domain_, signature};
        }
    }
    return {};
}

ScriptMethod ScriptType::FindMethod(std::string_view name, size_t parameterCount) const {
    return Find(name,
                [&](const mono::Signature& found) { return found.parameters.size() == parameterCount; });
}

ScriptMethod ScriptType::FindMethod(std::string_view name, std::initializer_list<std::string_view> parameters,
                                    std::string_view result) const {
    const auto nameOf = [](const mono::Slot& slot) { return mono::NameOf(slot.type); };
    return Find(name, [&](const mono::Signature& found) {
        return std::ranges::equal(found.parameters, parameters, {}, nameOf) &&
               (result.empty() || nameOf(found.result) == result);
    });
}

ScriptMethod ScriptType::RequireMethod(std::string_view name, size_t parameterCount) const {
    ScriptMethod method = FindMethod(name, parameterCount);
    if (!method) throw Error("{} has no method {} with {} parameters", FullName(), name, parameterCount);
    return method;
}

void ScriptType::EditBytes(std::string_view method, Bytes& bytes) const {
    mono::Domain& domain = *domain_;
    const mono::Entry entry(domain);
    const auto edited =
        mono::BytesOf(domain.CallHelper("EditBytes", {domain.Reflect(type_), mono::MakeText(domain, method),
                                                      mono::ToManaged(domain, bytes)}));
    bytes.assign(edited.begin(), edited.end());
}

std::shared_ptr<ScriptObject> ScriptType::Instantiate() const {
    const mono::Entry entry(*domain_);
    MonoMethod* constructor = mono_class_get_method_from_name(type_, ".ctor", 0);
    const bool isAbstract = mono_class_get_flags(type_) & MONO_TYPE_ATTR_ABSTRACT;
    if (!constructor || isAbstract) throw Error("{} has no parameterless constructor", FullName());
    MonoObject* object = mono_object_new(domain_->Handle(), type_);
    if (!object) throw Error("{} cannot be loaded", FullName());
    domain_->Invoke(constructor, object, nullptr);
    return std::make_shared<ScriptObject>(*domain_, object);
}

}  // namespace tarn
