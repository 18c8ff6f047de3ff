/*
 * Serves native calls on the script's own lists, maps and delegates by running managed helpers on
 * the object itself, so nothing is cached but types. A collection operation builds an Access,
 * which stays inside the domain while arguments are converted, a helper is called by name and its
 * answer is converted back. The classes looked up at construction tell those conversions what the
 * collection holds. Invoking a delegate needs no helper: it goes through the signature found at
 * construction.
 */
#include "script_host/interpreter/mono/script_values.h"

#include <mono/metadata/object.h>

#include "engine/reflect/value_traits.h"
#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/domain.h"

namespace tarn::mono {
namespace {

bool ReadBool(MonoObject* boxed) {
    return *static_cast<bool*>(mono_object_unbox(boxed));
}

// One type argument of the collection; "object" for an untyped one.
MonoClass* TypeArgument(Domain& domain, MonoObject* collection, int index, int count) {
    // Integers go to the helper by address and objects as they are. A map asks for argument 0 of 2
    // for its keys and 1 of 2 for its values. A null answer stays null, and ToManaged then takes
    // the declared class to be object.
    return ClassOfType(domain.CallHelper("TypeArgument", {collection, &index, &count}));
}

// One operation on a collection of the script's, inside its domain.
class Access {
public:
    explicit Access(const ScriptReference& collection)
        : collection_(collection), domain_(collection.GetDomain()), entry_(domain_) {}

    template <class... Pointers>
    MonoObject* Call(const char* helper, Pointers... arguments) const {
        return domain_.CallHelper(helper, {collection_.Managed(), arguments...});
    }
    MonoObject* In(const Value& value, MonoClass* type) const { return ToManaged(domain_, value, type); }
    Value Out(MonoObject* object, MonoClass* type) const { return ToNative(domain_, object, type); }

private:
    const ScriptReference& collection_;
    Domain& domain_;
    // Lasts as long as the Access, so the conversions before and after a helper call also run
    // inside the domain. It is built from domain_, so it has to be declared after it.
    Entry entry_;
};

}  // namespace

// Reads the box's contents as they lie, without a check of its class, so the helper must have
// returned an Int32.
int ReadInt(MonoObject* boxed) {
    return *static_cast<int*>(mono_object_unbox(boxed));
}

ScriptList::ScriptList(Domain& domain, MonoObject* list)
    : ScriptReference(domain, list), element_(TypeArgument(domain, list, 0, 1)) {}

// Native callers see elements of any kind, whatever the script's list declares; element_ is
// applied only when a value crosses over.
const TypeRef& ScriptList::ElementType() const {
    return TypeRefOf<Value>();
}

int ScriptList::Count() const {
    return ReadInt(Access(*this).Call("CountOf"));
}

Value ScriptList::Get(int index) const {
    const Access list(*this);
    return list.Out(list.Call("ListGet", &index), element_);
}

void ScriptList::Set(int index, const Value& value) {
    const Access list(*this);
    list.Call("ListSet", &index, list.In(value, element_));
}

void ScriptList::Insert(int index, const Value& value) {
    const Access list(*this);
    list.Call("ListInsert", &index, list.In(value, element_));
}

void ScriptList::RemoveAt(int index) {
    Access(*this).Call("ListRemoveAt", &index);
}

void ScriptList::Clear() {
    Access(*this).Call("ListClear");
}

ScriptMap::ScriptMap(Domain& domain, MonoObject* map)
    : ScriptReference(domain, map),
      key_(TypeArgument(domain, map, 0, 2)),
      element_(TypeArgument(domain, map, 1, 2)) {}

const TypeRef& ScriptMap::KeyType() const {
    return TypeRefOf<Value>();
}

const TypeRef& ScriptMap::ElementType() const {
    return TypeRefOf<Value>();
}

int ScriptMap::Count() const {
    return ReadInt(Access(*this).Call("CountOf"));
}

// The keys are copied out before this returns, so a caller can edit the map while it walks them.
std::vector<Value> ScriptMap::Keys() const {
    const Access map(*this);
    auto* array = reinterpret_cast<MonoArray*>(map.Call("MapKeys"));
    std::vector<Value> keys;
    for (size_t i = 0; i < mono_array_length(array); ++i) {
        keys.push_back(map.Out(mono_array_get(array, MonoObject*, i), key_));
    }
    return keys;
}

bool ScriptMap::Contains(const Value& key) const {
    const Access map(*this);
    return ReadBool(map.Call("MapContains", map.In(key, key_)));
}

Value ScriptMap::Get(const Value& key) const {
    // Asked first so that a missing key gives an error that names it, before MapGet runs. The
    // price is a second Access and a second conversion of the key.
    if (!Contains(key)) throw Error("The key {} is not in the map", key.ToString());
    const Access map(*this);
    return map.Out(map.Call("MapGet", map.In(key, key_)), element_);
}

void ScriptMap::Set(const Value& key, const Value& value) {
    const Access map(*this);
    map.Call("MapSet", map.In(key, key_), map.In(value, element_));
}

bool ScriptMap::Remove(const Value& key) {
    if (!Contains(key)) return false;
    const Access map(*this);
    map.Call("MapRemove", map.In(key, key_));
    return true;
}

void ScriptMap::Clear() {
    Access(*this).Call("MapClear");
}

// The signature is that of the delegate class's Invoke method. It is held by reference, so the
// domain has to keep it in place for as long as this delegate may be invoked.
ScriptDelegate::ScriptDelegate(Domain& domain, MonoObject* delegate)
    : ScriptReference(domain, delegate),
      signature_(domain.SignatureOf(mono_get_delegate_invoke(mono_object_get_class(delegate)))) {}

Value ScriptDelegate::Invoke(std::span<const Value> arguments) {
    Domain& domain = GetDomain();
    // Tested before the Entry, so that an unloaded domain is never entered; the caller gets an
    // empty Value.
    if (!domain.IsLoaded()) return {};
    const Entry entry(domain);
    return Call(domain, signature_, Managed(), arguments);
}

// The pointer test comes first, so a delegate equals itself even after its domain is unloaded. The
// helper is reached only when both delegates belong to the same loaded domain, since it takes the
// two managed objects together.
bool ScriptDelegate::Equals(const DelegateValue& other) const {
    const auto* same = dynamic_cast<const ScriptDelegate*>(&other);
    if (same == this) return true;
    if (!same || &same->GetDomain() != &GetDomain() || !GetDomain().IsLoaded()) return false;
    const Access delegate(*this);
    return ReadBool(delegate.Call("DelegatesEqual", same->Managed()));
}

}  // namespace tarn::mono
