// What the script does to any proxy, and to native lists, maps, delegates and events.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "engine/base/json.h"
#include "engine/reflect/value_traits.h"
#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/internal_calls.h"

namespace tarn::mono {
namespace {

// Throws if the object has been destroyed or, as a cast to a reference does, if it is of another
// kind. The calls below therefore use the result without a test.
template <class T>
T& Target(MonoObject* proxy) {
    return dynamic_cast<T&>(ProxyTable::RequireTarget(proxy));
}

Value In(Domain& domain, MonoObject* object, const TypeRef& type) {
    return ToNative(domain, object, domain.manifest.ClassOf(type));
}

// The manifest may have no class for the type. The declared class is then null, which ToManaged
// reads as object, so the value crosses in its natural form.
MonoObject* Out(Domain& domain, const Value& value, const TypeRef& type) {
    return ToManaged(domain, value, domain.manifest.ClassOf(type));
}

MonoArray* NewObjectArray(Domain& domain, size_t length) {
    return mono_array_new(domain.Handle(), mono_get_object_class(), length);
}

// The macro records the store for the garbage collector. Behind a function, the arguments are
// worked out once and before the slot's address is taken, so `next++` counts once and a collection
// during the making of an element cannot leave that address stale.
void SetElement(MonoArray* array, size_t index, MonoObject* element) {
    mono_array_setref(array, index, element);
}

// `types` is the System.Type of each argument as its delegate declares it.
std::vector<Value> ReadArguments(Domain& domain, MonoArray* arguments, MonoArray* types) {
    std::vector<Value> values;
    // The two arrays run in parallel, so `types` needs at least as many entries as `arguments`.
    // The declared type settles whether an enum becomes a plain value and whether an adaptor wraps
    // the object.
    for (size_t i = 0; i < mono_array_length(arguments); ++i) {
        values.push_back(ToNative(domain, mono_array_get(arguments, MonoObject*, i),
                                  ClassOfType(mono_array_get(types, MonoObject*, i))));
    }
    return values;
}

// Uses TargetOf, not RequireTarget, so the script can still ask this of a proxy whose object has
// been destroyed; it gets 0.
int InstanceId(Domain&, MonoObject* proxy) {
    const Object* object = ProxyTable::TargetOf(proxy);
    return object ? object->GetInstanceId() : 0;
}

// Gives null instead of an error for a destroyed object, like InstanceId with its 0.
MonoObject* TextOf(Domain& domain, MonoObject* proxy) {
    const Object* object = ProxyTable::TargetOf(proxy);
    return object ? MakeText(domain, object->ToString()) : nullptr;
}

int ListCount(Domain&, MonoObject* proxy) {
    return Target<ListValue>(proxy).Count();
}

MonoObject* ListGet(Domain& domain, MonoObject* proxy, int index) {
    const auto& list = Target<ListValue>(proxy);
    return Out(domain, list.Get(index), list.ElementType());
}

// One body for Set and Insert, which differ only in the member called. As a template argument, the
// member makes each a function of its own that can be registered.
template <void (ListValue::*put)(int, const Value&)>
void ListPut(Domain& domain, MonoObject* proxy, int index, MonoObject* element) {
    auto& list = Target<ListValue>(proxy);
    (list.*put)(index, In(domain, element, list.ElementType()));
}

void ListRemoveAt(Domain&, MonoObject* proxy, int index) {
    Target<ListValue>(proxy).RemoveAt(index);
}

template <class Collection>
void Clear(Domain&, MonoObject* proxy) {
    Target<Collection>(proxy).Clear();
}

int MapCount(Domain&, MonoObject* proxy) {
    return Target<MapValue>(proxy).Count();
}

MonoArray* MapKeys(Domain& domain, MonoObject* proxy) {
    const auto& map = Target<MapValue>(proxy);
    // The keys are taken once, so the array's length and its contents come from the same snapshot
    // even though converting a key may call into the script.
    const std::vector<Value> keys = map.Keys();
    MonoArray* array = NewObjectArray(domain, keys.size());
    for (size_t i = 0; i < keys.size(); ++i) SetElement(array, i, Out(domain, keys[i], map.KeyType()));
    return array;
}

int MapContains(Domain& domain, MonoObject* proxy, MonoObject* key) {
    const auto& map = Target<MapValue>(proxy);
    // The bool widens to an int, so the script receives 1 or 0.
    return map.Contains(In(domain, key, map.KeyType()));
}

MonoObject* MapGet(Domain& domain, MonoObject* proxy, MonoObject* key) {
    const auto& map = Target<MapValue>(proxy);
    return Out(domain, map.Get(In(domain, key, map.KeyType())), map.ElementType());
}

void MapSet(Domain& domain, MonoObject* proxy, MonoObject* key, MonoObject* element) {
    auto& map = Target<MapValue>(proxy);
    map.Set(In(domain, key, map.KeyType()), In(domain, element, map.ElementType()));
}

int MapRemove(Domain& domain, MonoObject* proxy, MonoObject* key) {
    auto& map = Target<MapValue>(proxy);
    return map.Remove(In(domain, key, map.KeyType()));
}

MonoObject* InvokeDelegate(Domain& domain, MonoObject* proxy, MonoArray* arguments, MonoArray* types,
                           MonoObject* resultType) {
    // The target is resolved before the arguments are read, so a destroyed delegate is an error
    // before anything is converted. The arguments become native by their declared types, and the
    // result is fitted to the delegate's own result type on the way back.
    const Value result = Target<DelegateValue>(proxy).Invoke(ReadArguments(domain, arguments, types));
    return ToManaged(domain, result, ClassOfType(resultType));
}

// A listener needs no declared class, because ToNative knows a delegate by the object's own class.
// While the ScriptDelegate made for an addition is alive, Hold can find it again for the removal
// of the same managed delegate.
template <void (EventValue::*edit)(const Value&)>
void EditListeners(Domain& domain, MonoObject* proxy, MonoObject* listener) {
    (Target<EventValue>(proxy).*edit)(ToNative(domain, listener));
}

void RemoveAllListeners(Domain&, MonoObject* proxy) {
    Target<EventValue>(proxy).RemoveAllListeners();
}

void RaiseEvent(Domain& domain, MonoObject* proxy, MonoArray* arguments, MonoArray* types) {
    Target<EventValue>(proxy).Raise(ReadArguments(domain, arguments, types));
}

// An array becomes an object[], and an object a dictionary of its members.
MonoObject* BuildJson(Domain& domain, const Json& json, int depth) {
    constexpr int kMaxDepth = 128;
    // Limits the recursion, and with it the native stack that a text can use up. The outermost
    // value is at depth 0 and scalars count too: a number inside 128 arrays is at depth 128 and
    // passes, while one more array around it is an error.
    if (depth > kMaxDepth) throw Error("The JSON is nested more than {} deep", kMaxDepth);
    size_t next = 0;
    if (json.IsArray()) {
        MonoArray* array = NewObjectArray(domain, json.AsArray().size());
        for (const Json& element : json.AsArray())
            SetElement(array, next++, BuildJson(domain, element, depth + 1));
        return reinterpret_cast<MonoObject*>(array);
    }
    if (json.IsObject()) {
        // Names and values alternate, so the helper needs only one array: {"a": 1, "b": 2} gives
        // four elements, "a", 1, "b", 2.
        MonoArray* pairs = NewObjectArray(domain, 2 * json.AsMembers().size());
        for (const auto& [name, member] : json.AsMembers()) {
            SetElement(pairs, next++, MakeText(domain, name));
            SetElement(pairs, next++, BuildJson(domain, member, depth + 1));
        }
        return domain.CallHelper("JsonObjectOf", {pairs});
    }
    if (json.IsString()) return MakeText(domain, json.AsString());
    if (json.IsBool()) return ToManaged(domain, json.AsBool());
    // Tested before the fall back to double, so that a large whole number keeps the digits that a
    // double would lose.
    if (json.IsInteger()) return ToManaged(domain, json.AsLong());
    return json.IsNull() ? nullptr : ToManaged(domain, json.AsDouble());
}

MonoObject* ParseJson(Domain& domain, MonoObject* text) {
    return BuildJson(domain, Json::Parse(ReadText(text)), 0);
}

}  // namespace

// The names are what ties these functions to the script's side, so renaming one means changing
// both. A template that serves two names, such as Clear for lists and maps, needs its own
// instantiation for each.
void RegisterValueCalls() {
    AddInternalCall<InstanceId>("InstanceId");
    AddInternalCall<TextOf>("TextOf");
    AddInternalCall<ListCount>("ListCount");
    AddInternalCall<ListGet>("ListGet");
    AddInternalCall<ListPut<&ListValue::Set>>("ListSet");
    AddInternalCall<ListPut<&ListValue::Insert>>("ListInsert");
    AddInternalCall<ListRemoveAt>("ListRemoveAt");
    AddInternalCall<Clear<ListValue>>("ListClear");
    AddInternalCall<MapCount>("MapCount");
    AddInternalCall<MapKeys>("MapKeys");
    AddInternalCall<MapContains>("MapContains");
    AddInternalCall<MapGet>("MapGet");
    AddInternalCall<MapSet>("MapSet");
    AddInternalCall<MapRemove>("MapRemove");
    AddInternalCall<Clear<MapValue>>("MapClear");
    AddInternalCall<InvokeDelegate>("InvokeDelegate");
    AddInternalCall<EditListeners<&EventValue::AddListener>>("AddListener");
    AddInternalCall<EditListeners<&EventValue::RemoveListener>>("RemoveListener");
    AddInternalCall<RemoveAllListeners>("RemoveAllListeners");
    AddInternalCall<RaiseEvent>("RaiseEvent");
    AddInternalCall<ParseJson>("ParseJson");
}

}  // namespace tarn::mono
