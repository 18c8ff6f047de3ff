#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "script_host/binding/bound_members.h"
#include "script_host/interpreter/mono/handles.h"

namespace tarn::mono {

// How one argument or result crosses.
struct Slot {
    MonoClass* type = nullptr;
    // Numbers, enumerations, vectors and the like cross unboxed, as this kind; everything else is Any.
    TypeKind plainKind = TypeKind::Any;

    bool IsPlain() const { return plainKind != TypeKind::Any; }
};

struct BoundCall {
    BoundMember member;
    bool isPrepared = false;  // the slots are worked out at its first call
    bool writesBack = false;
    Slot result;
    std::vector<Slot> parameters;
};

// Joins a proxy assembly to the type descriptions: its classes to their types, its calls to their members.
class Manifest {
public:
    void Read(MonoImage* proxies);
    void ResolveMembers();

    const BoundCall& CallAt(int index) {
        if (static_cast<size_t>(index) >= calls_.size() || !calls_[index].isPrepared) Prepare(index);
        return calls_[index];
    }

    // These give null for what the proxy assembly lacks.
    MonoClass* ClassOf(const TypeRef& type) const { return Find(ClassKey(type)); }
    MonoClass* ViewClass(const TypeRef* key, const TypeRef& element) const {
        return Find(ViewKey(key, element));
    }
    MonoClass* ClassOf(const TypeInfo& type) const { return Find(ProxyKey(type)); }
    // The class of a proxy for an object of this type: its own, its stand-in, or its nearest base's.
    MonoClass* InstanceClass(const TypeInfo& type);
    const TypeInfo* DescriptionOf(MonoClass* type) const;

    Slot SlotOf(MonoClass* type) const;
    Slot SlotOf(const TypeRef& type) const;

private:
    MonoClass* Find(const std::string& key) const;
    void Prepare(int index);

    std::vector<std::string> memberKeys_;
    std::vector<BoundCall> calls_;
    std::unordered_map<std::string, MonoClass*> classes_;
    std::unordered_map<MonoClass*, const TypeInfo*> descriptions_;
    std::unordered_map<const TypeInfo*, MonoClass*> instanceClasses_;
    std::unordered_map<MonoClass*, TypeKind> plainKinds_;
};

}  // namespace tarn::mono
