#include "script_host/interpreter/script_object.h"

#include <mono/metadata/object.h>

#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/domain.h"

namespace tarn {

ScriptReference::ScriptReference(mono::Domain& domain, MonoObject* object)
    : domain_(domain.shared_from_this()),
      handle_(mono_gchandle_new(object, false)),
      hash_(mono_object_hash(object)) {
    domain.references.emplace(hash_, this);
}

ScriptReference::~ScriptReference() {
    const auto [first, last] = domain_->references.equal_range(hash_);
    domain_->references.erase(
        std::find_if(first, last, [this](auto& entry) { return entry.second == this; }));
    // Unloading a domain frees all its handles.
    if (domain_->IsLoaded()) mono_gchandle_free(handle_);
}

ScriptType ScriptReference::Type() const {
    const mono::Entry entry(*domain_);
    return {domain_, mono_object_get_class(Managed())};
}

void ScriptReference::Pin() {
    const mono::Entry entry(*domain_);
    MonoObject* object = Managed();
    mono_gchandle_free(std::exchange(handle_, mono_gchandle_new(object, true)));
    pinned_ = object;
}

Value ScriptReference::CallHelper(const char* name) const {
    const mono::Entry entry(*domain_);
    const mono::Signature& helper = domain_->SignatureOf(domain_->Helper(name, 1));
    return mono::ToNative(*domain_, domain_->CallHelper(name, {Managed()}), helper.result.type);
}

std::string ScriptReference::Text() const {
    return CallHelper("TextOf").ToString();
}

MonoObject* ScriptReference::Resolve() const {
    return mono_gchandle_get_target(handle_);
}

}  // namespace tarn
