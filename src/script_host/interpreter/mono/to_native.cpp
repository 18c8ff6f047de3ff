/*
 * Turns an object of the script into a native Value, chosen by the object's own class; the
 * declared class matters only for enums and adaptors. ToNative tests from the specific to the
 * general, so the order of its tests decides what an object with several natures becomes. What has
 * no native form stays managed and is wrapped through Hold, which looks in the domain's references
 * for a wrapper to reuse.
 */
#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "engine/base/date_time.h"
#include "engine/reflect/value_traits.h"
#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/domain.h"
#include "script_host/interpreter/mono/script_values.h"

namespace tarn::mono {
namespace {

// The top two bits of a System.DateTime say which zone it is in.
constexpr std::int64_t kTicksMask = (std::int64_t(1) << 62) - 1;

// The one T that stands for the object.
template <class T>
std::shared_ptr<T> Hold(Domain& domain, MonoObject* object) {
    // Different objects can share a hash, so each entry is also compared by address. The cast
    // skips wrappers of another kind, since one object may be held both as a list and as a plain
    // script object.
    const auto [first, last] = domain.references.equal_range(mono_object_hash(object));
    for (auto entry = first; entry != last; ++entry) {
        T* held = dynamic_cast<T*>(entry->second);
        if (held && held->Managed() == object) return held->template Shared<T>();
    }
    return std::make_shared<T>(domain, object);
}

StringTable ReadTable(Domain& domain, MonoObject* object) {
    auto* array = reinterpret_cast<MonoArray*>(object);
    const auto length = [&](int dimension) {
        return ReadInt(domain.CallHelper("LengthOf", {object, &dimension}));
    };
    // Dimension 0 gives the rows and 1 the columns. The cells are then read by flat index, row by
    // row, which is the order in which MakeTable writes them.
    StringTable table{length(0), length(1)};
    for (size_t i = 0; i < mono_array_length(array); ++i) {
        table.cells.push_back(ReadText(mono_array_get(array, MonoObject*, i)));
    }
    return table;
}

Value ReadDelegate(Domain& domain, MonoObject* delegate) {
    // A managed delegate that stands for a native one is unwrapped, so a native delegate that went
    // through the script comes back as itself and not inside a ScriptDelegate.
    if (MonoObject* native = domain.CallHelper("NativeDelegateOf", {delegate})) {
        return &ProxyTable::RequireTarget(native);
    }
    return Hold<ScriptDelegate>(domain, delegate);
}

}  // namespace

Value ToNative(Domain& domain, MonoObject* object, MonoClass* declared) {
    if (!object) return {};
    const KnownClasses& known = domain.known;
    MonoClass* type = mono_object_get_class(object);

    if (type == mono_get_string_class()) return ReadText(object);
    if (mono_object_isinst(object, known.nativeObject)) return &ProxyTable::RequireTarget(object);
    if (const Slot slot = domain.manifest.SlotOf(type); slot.IsPlain()) {
        // An enum becomes a plain value only where exactly that enum is declared. Passed as
        // object, it goes on to the later tests and can end as a held script object, which keeps
        // its class.
        if (slot.plainKind != TypeKind::Enum || type == declared) {
            return LoadPlain(slot.plainKind, mono_object_unbox(object));
        }
    }
    if (type == known.bytes) return ToValue<ByteView>(BytesOf(object));
    if (type == known.stringTable) return ReadTable(domain, object);
    if (type == known.dateTime) {
        return ToValue(DateTime{*static_cast<std::int64_t*>(mono_object_unbox(object)) & kTicksMask});
    }
    if (mono_class_is_delegate(type)) return ReadDelegate(domain, object);
    if (mono_object_isinst(object, known.type)) {
        if (const TypeInfo* described = domain.manifest.DescriptionOf(ClassOfType(object)))
            return ToValue(*described);
    }
    // Adaptors are chosen by the declared class, not the object's, and the first one registered
    // that fits wins. They come before lists and maps, so an adapted object that is also an IList
    // still gets its adaptor. Without a declared class none applies.
    for (const auto& [base, adaptor] : domain.adaptors) {
        if (declared && mono_class_is_assignable_from(base, declared)) {
            return adaptor->Wrap(Hold<ScriptObject>(domain, object));
        }
    }
    if (mono_object_isinst(object, known.list)) return Hold<ScriptList>(domain, object);
    if (mono_object_isinst(object, known.dictionary)) return Hold<ScriptMap>(domain, object);
    return Hold<ScriptObject>(domain, object);
}

}  // namespace tarn::mono
