/*
 * Matches the classes and member keys listed in a proxy assembly with the engine's type
 * descriptions. Read has to come first and needs the proxy's domain to be current; ResolveMembers
 * then binds the keys to native members, and Prepare works out the slots of a call when CallAt
 * first meets it. SlotOf decides for both directions whether a value crosses unboxed.
 */
#include "script_host/interpreter/mono/manifest.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/reflect/type_registry.h"
#include "script_host/interpreter/mono/conversions.h"

namespace tarn::mono {
namespace {

std::vector<std::string> ReadLines(MonoClass* manifest, const char* constant) {
    MonoClassField* field = mono_class_get_field_from_name(manifest, constant);
    // The constants are static, so no object is passed. Their value is created in the current
    // domain, which the Entry in Domain::Open has set.
    return SplitLines(ReadText(mono_field_get_value_object(mono_domain_get(), field, nullptr)));
}

}  // namespace

void Manifest::Read(MonoImage* proxies) {
    MonoClass* manifest = mono_class_from_name(proxies, "Tarn.Interop", "Manifest");
    MonoClass* classes = mono_class_from_name(proxies, "Tarn.Interop", "ManifestClasses");
    if (!manifest || !classes) throw Error("The proxy assembly has no manifest");
    memberKeys_ = ReadLines(manifest, "Members");

    // Each class is the type of one field, in the order of the keys.
    void* position = nullptr;
    for (std::string& key : ReadLines(manifest, "Classes")) {
        MonoClassField* field = mono_class_get_fields(classes, &position);
        if (!field) throw Error("The proxy assembly has no class for {}", key);
        classes_.emplace(std::move(key), mono_class_from_mono_type(mono_field_get_type(field)));
    }

    for (const auto& type : Types().All()) {
        // Types that the proxy assembly lacks are left out, and DescriptionOf gives null for
        // classes not entered here.
        if (MonoClass* proxy = ClassOf(*type)) descriptions_.emplace(proxy, type.get());
    }
    for (TypeKind kind : kPlainKinds) plainKinds_.emplace(ClassOf(TypeRef{kind}), kind);
}

void Manifest::ResolveMembers() {
    // Once calls_ has entries, further calls change nothing, so indices and prepared slots stay
    // valid.
    if (!calls_.empty()) return;
    std::unordered_map<std::string, BoundMember> described;
    for (const auto& type : Types().All()) {
        for (BoundMember& member : BoundMembersOf(*type)) {
            std::string key = member.Key();
            described.emplace(std::move(key), std::move(member));
        }
    }
    // Built aside and moved in at the end, so that a key without a match leaves calls_ empty and
    // Prepare goes on refusing.
    std::vector<BoundCall> calls;
    // The index given to CallAt is the position of a key in this list, so there has to be one
    // entry for each key, in the same order.
    for (const std::string& key : memberKeys_) {
        const auto found = described.find(key);
        if (found == described.end()) {
            throw Error("The proxy assembly is from another build: {} differs", key.substr(0, key.find(' ')));
        }
        calls.push_back({found->second});
    }
    calls_ = std::move(calls);
}

// CallAt casts the index to an unsigned size, so -1 becomes huge and arrives here just like an
// index past the end.
void Manifest::Prepare(int index) {
    if (calls_.empty()) throw Error("The bindings have not been registered yet");
    BoundCall& call = At(calls_, index, "Bound member");
    call.result = SlotOf(*call.member.call.result);
    for (const ParameterInfo& parameter : call.member.call.parameters) {
        call.parameters.push_back(SlotOf(*parameter.type));
        call.writesBack |= parameter.isWrittenBack;
    }
    call.isPrepared = true;
}

MonoClass* Manifest::InstanceClass(const TypeInfo& type) {
    // A null result is cached as well, so a type without any proxy class is searched only once.
    if (const auto known = instanceClasses_.find(&type); known != instanceClasses_.end())
        return known->second;
    MonoClass* found = type.kind == TypeInfo::Kind::Interface ? Find(StandInKey(type)) : ClassOf(type);
    // Bases are tried in order, and each is followed up through its own bases before the next one.
    // The first class found wins.
    for (const std::type_info* base : type.bases) {
        const TypeInfo* described = Types().Find(*base);
        if (!found && described) found = InstanceClass(*described);
    }
    return instanceClasses_[&type] = found;
}

const TypeInfo* Manifest::DescriptionOf(MonoClass* type) const {
    const auto found = descriptions_.find(type);
    return found == descriptions_.end() ? nullptr : found->second;
}

Slot Manifest::SlotOf(MonoClass* type) const {
    if (mono_class_is_enum(type)) {
        // LoadPlain and StorePlain copy an enumeration as a 4-byte int. One stored as a byte or a
        // long would not fit that, so it gets Any and crosses as an object.
        const bool isInt = mono_type_get_type(mono_class_enum_basetype(type)) == MONO_TYPE_I4;
        return {type, isInt ? TypeKind::Enum : TypeKind::Any};
    }
    const auto found = plainKinds_.find(type);
    return {type, found == plainKinds_.end() ? TypeKind::Any : found->second};
}

Slot Manifest::SlotOf(const TypeRef& type) const {
    MonoClass* found = ClassOf(type);
    // A type without a proxy class is treated as System.Object, so the slot still has a class to
    // convert to.
    return SlotOf(found ? found : mono_get_object_class());
}

MonoClass* Manifest::Find(const std::string& key) const {
    const auto found = classes_.find(key);
    return found == classes_.end() ? nullptr : found->second;
}

}  // namespace tarn::mono
