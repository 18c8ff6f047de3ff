/*
 * Keeps one TypeInfo for each described name and finds it by name, by C++ type or from a live
 * object. Add fills the two maps that Find reads, and Get turns a miss of Find into an error.
 * TypeOf falls back on testing the object against the described types, and caches that answer
 * until the next Add.
 */
#include "engine/reflect/type_registry.h"

#include "engine/base/services.h"
#include "engine/reflect/describe.h"

namespace tarn {

TypeBuilder<void> TypeRegistry::DescribeStatic(std::string_view name) {
    return TypeBuilder<void>(Add(name, TypeInfo::Kind::Static, nullptr));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& native) const {
    const auto found = byNative_.find(native);
    return found == byNative_.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(std::string_view name) const {
    if (const TypeInfo* type = Find(name)) return *type;
    throw Error("There is no type named \"{}\"", name);
}

const TypeInfo& TypeRegistry::Get(const std::type_info& native) const {
    if (const TypeInfo* type = Find(native)) return *type;
    throw Error("The type {} is not described", ReadableName(native));
}

const TypeInfo* TypeRegistry::TypeOf(const Object& object) const {
    if (const TypeInfo* exact = Find(object.NativeType())) return exact;

    // A null answer is cached too, so an object that matches nothing costs one search.
    const auto [entry, isNew] = nearest_.try_emplace(object.NativeType(), nullptr);
    const TypeInfo*& best = entry->second;
    if (!isNew) return best;
    for (const auto& type : types_) {
        if (!type->IsInstance(object)) continue;
        // Between unrelated matches the one described first stays; plain Object gives way to
        // whatever else matches.
        if (!best || *best->native == typeid(Object) || type->DerivesFrom(*best->native)) best = type.get();
    }
    return best;
}

TypeInfo& TypeRegistry::Add(std::string_view name, TypeInfo::Kind kind, const std::type_info* native) {
    // The type being added may be a nearer match than a cached answer.
    nearest_.clear();
    TypeInfo*& type = byName_[std::string(name)];
    if (!type) {
        type = types_.emplace_back(std::make_shared<TypeInfo>()).get();
        type->name = name;
        type->kind = kind;
    }
    // A name that began as static only takes on its C++ type and kind here. One name for two C++
    // types, or two names for one, throws.
    if (native) {
        if ((type->native && *type->native != *native) ||
            byNative_.try_emplace(*native, type).first->second != type) {
            throw Error("\"{}\" and {} have been described apart before", name, ReadableName(*native));
        }
        type->native = native;
        type->kind = kind;
    }
    return *type;
}

TypeRegistry& Types() {
    return Service<TypeRegistry>();
}

}  // namespace tarn
