/*
 * Turns a native Value into the object that the script receives for it. ToManaged boxes plain
 * values straight into a plain declared type and has Maker build the rest from what the value
 * holds; a result that does not fit the declared class goes to the managed Convert helper. Native
 * objects pass through MakeObject, which gives back the script's own object where there is one and
 * otherwise ends at a proxy. The domain's proxy table is the shared state here: it lets an object
 * that crosses again keep its proxy.
 */
#include <algorithm>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "engine/base/date_time.h"
#include "engine/reflect/type_registry.h"
#include "engine/reflect/value_traits.h"
#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/domain.h"

namespace tarn::mono {
namespace {

// The value is laid out in a local buffer and the runtime copies it into the box, so no plain kind
// may be larger than Vector4.
MonoObject* Box(Domain& domain, const Slot& slot, const Value& value) {
    alignas(8) char plain[sizeof(Vector4)];
    StorePlain(slot.plainKind, value, plain);
    return mono_value_box(domain.Handle(), slot.type, plain);
}

MonoObject* MakeBytes(Domain& domain, const Bytes& bytes) {
    auto* array =
        reinterpret_cast<MonoObject*>(mono_array_new(domain.Handle(), mono_get_byte_class(), bytes.size()));
    if (!array) throw Error("The script has no room for {} bytes", bytes.size());
    std::ranges::copy(bytes, BytesOf(array).begin());
    return array;
}

// The runtime's length of a two-dimensional array is its total number of cells, and it stores them
// row by row. With 2 rows and 3 columns the loop runs 6 times, and index 4 is row 1, column 1. The
// cells have to be in that same order.
MonoObject* MakeTable(Domain& domain, const StringTable& table) {
    uintptr_t lengths[] = {static_cast<uintptr_t>(table.rows), static_cast<uintptr_t>(table.columns)};
    MonoArray* array = mono_array_new_full(domain.Handle(), domain.known.stringTable, lengths, nullptr);
    if (!array) throw Error("The script cannot hold a table of {} by {}", table.rows, table.columns);
    for (size_t i = 0; i < mono_array_length(array); ++i) {
        MonoObject* cell = MakeText(domain, At(table.cells, i, "Table"));
        mono_array_setref(array, i, cell);
    }
    return reinterpret_cast<MonoObject*>(array);
}

// A null key asks for a list's view, any other for a map's. Without a typed view for the exact
// types, both key and element fall back to Value, so a map with one unsupported type loses typing
// on both sides.
MonoClass* ViewClass(Domain& domain, const TypeRef* key, const TypeRef& element) {
    if (MonoClass* typed = domain.manifest.ViewClass(key, element)) return typed;
    const TypeRef& any = TypeRefOf<Value>();
    return domain.manifest.ViewClass(key ? &any : nullptr, any);
}

// The nearest described class, unless only what the script asked for says that the object is one of those.
MonoClass* ProxyClass(Domain& domain, Object& object, MonoClass* declared) {
    if (auto* list = dynamic_cast<ListValue*>(&object))
        return ViewClass(domain, nullptr, list->ElementType());
    if (auto* map = dynamic_cast<MapValue*>(&object))
        return ViewClass(domain, &map->KeyType(), map->ElementType());
    if (dynamic_cast<DelegateValue*>(&object)) return domain.known.nativeDelegate;
    // An event takes the declared class itself, provided that it derives from the native object
    // class; otherwise it is treated like any other object below.
    if (dynamic_cast<EventValue*>(&object) &&
        mono_class_is_subclass_of(declared, domain.known.nativeObject, false)) {
        return declared;
    }

    const TypeInfo* described = Types().TypeOf(object);
    MonoClass* nearest = described ? domain.manifest.InstanceClass(*described) : nullptr;
    if (!nearest) nearest = domain.known.nativeObject;
    // The declared class decides only when the nearest class does not fit it and the object really
    // is an instance of what it describes. If neither holds, the nearest class is returned
    // although it does not fit, and ToManaged leaves the mismatch to Convert.
    if (mono_class_is_assignable_from(declared, nearest)) return nearest;
    const TypeInfo* wanted = domain.manifest.DescriptionOf(declared);
    return wanted && wanted->IsInstance(object) ? domain.manifest.InstanceClass(*wanted) : nearest;
}

MonoObject* ProxyOf(Domain& domain, Object& object, MonoClass* declared) {
    MonoObject* proxy = domain.proxies.Find(object);
    if (proxy && mono_object_isinst(proxy, declared)) return proxy;
    MonoClass* type = ProxyClass(domain, object, declared);
    // The existing proxy may not fit the declared class and yet be of the best class there is.
    // Without this second test, each such request would make another proxy.
    if (proxy && mono_object_isinst(proxy, type)) return proxy;
    proxy = mono_object_new(domain.Handle(), type);
    if (!proxy) throw Error("A proxy {} could not be made", NameOf(type));
    domain.proxies.Attach(proxy, object);
    return proxy;
}

MonoObject* MakeObject(Domain& domain, Object& object, MonoClass* declared) {
    // A wrapper stands for an instance of the script's, so it is unwrapped before the other tests;
    // the recursion then finds the managed object instead of making a proxy for the wrapper.
    if (const auto* wrapper = dynamic_cast<ScriptWrapper*>(&object)) {
        return MakeObject(domain, *wrapper->ILInstance(), declared);
    }
    const auto* own = dynamic_cast<ScriptReference*>(&object);
    // Only a reference into this same domain gives its managed object back. One from another
    // domain goes on to the tests below and can end as a proxy.
    if (own && &own->GetDomain() == &domain) return own->Managed();
    if (const auto* type = dynamic_cast<TypeInfo*>(&object)) {
        if (MonoClass* proxy = domain.manifest.ClassOf(*type)) return domain.Reflect(proxy);
    }
    if (auto* time = dynamic_cast<RecordValue<DateTime>*>(&object)) {
        return domain.CallHelper("DateTimeOf", {&time->record.ticks});
    }
    return ProxyOf(domain, object, declared);
}

// The object that a value is by nature, whatever was asked for.
struct Maker {
    MonoObject* operator()(std::monostate) const { return nullptr; }
    MonoObject* operator()(const std::string& text) const { return MakeText(domain, text); }
    MonoObject* operator()(const Bytes& bytes) const { return MakeBytes(domain, bytes); }
    MonoObject* operator()(const StringTable& table) const { return MakeTable(domain, table); }
    MonoObject* operator()(const ObjectHandle& handle) const {
        return handle.Get() ? MakeObject(domain, *handle.Get(), declared) : nullptr;
    }
    // Takes the alternatives that have no overload above. The bytes of `plain` are copied as they
    // are, so the native type must have the layout of the class that the manifest gives for it.
    template <class Plain>
    MonoObject* operator()(Plain plain) const {
        return mono_value_box(domain.Handle(), domain.manifest.ClassOf(TypeRefOf<Plain>()), &plain);
    }

    Domain& domain;
    MonoClass* declared;
};

}  // namespace

MonoObject* ToManaged(Domain& domain, const Value& value, MonoClass* declared) {
    if (!declared) declared = mono_get_object_class();
    const bool isValueType = mono_class_is_valuetype(declared);
    // A value that holds an object is not boxed here even for a value type: a date, for one, is a
    // native record that MakeObject has to turn into a System.DateTime.
    if (isValueType && !value.GetObject()) {
        if (const Slot slot = domain.manifest.SlotOf(declared); slot.IsPlain())
            return Box(domain, slot, value);
    }

    MonoObject* object = std::visit(Maker{domain, declared}, value.GetData());
    // Null suits any reference type, so it is returned as it is; for a value type it goes on to
    // Convert, as does an object of the wrong class.
    if (object ? mono_object_isinst(object, declared) != nullptr : !isValueType) return object;
    // A delegate takes any delegate type of its shape, and a list is copied into an array or a list of
    // another type.
    return domain.CallHelper("Convert", {object, domain.Reflect(declared)});
}

}  // namespace tarn::mono
