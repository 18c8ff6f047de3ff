// Every bound member is reached through CallN(member, self, slot...): N slots, the result's first. A slot is
// the address of a plain value, a result or an out argument, and otherwise the argument itself.
#include <algorithm>
#include <array>

#include <mono/metadata/object.h>

#include "engine/reflect/value_traits.h"
#include "script_host/interpreter/mono/conversions.h"
#include "script_host/interpreter/mono/internal_calls.h"

namespace tarn::mono {
namespace {

void Store(Domain& domain, const Slot& slot, const Value& value, void* at) {
    if (slot.IsPlain()) return StorePlain(slot.plainKind, value, at);
    mono_gc_wbarrier_generic_store(at, ToManaged(domain, value, slot.type));
}

Value Load(Domain& domain, const ParameterInfo& parameter, const Slot& slot, void* at) {
    if (IsOut(parameter)) return {};
    return slot.IsPlain() ? LoadPlain(slot.plainKind, at)
                          : ToNative(domain, static_cast<MonoObject*>(at), slot.type);
}

// Gives the script's own array, list or map the content that the call left in its copy.
void EditInPlace(Domain& domain, MonoObject* original, const Value& edited) {
    if (const Bytes* bytes = edited.GetIf<Bytes>()) {
        const std::span target = BytesOf(original);
        if (target.size() != bytes->size()) throw Error("An array of the script's cannot change its length");
        std::ranges::copy(*bytes, target.begin());
    } else if (const auto* from = edited.GetObject<ListValue>()) {
        const auto to = ToNative(domain, original).GetShared<ListValue>();
        for (int i = to->Count(); i > from->Count(); --i) to->RemoveAt(i - 1);
        for (int i = 0; i < from->Count(); ++i) {
            i < to->Count() ? to->Set(i, from->Get(i)) : to->Insert(i, from->Get(i));
        }
    } else if (const auto* entries = edited.GetObject<MapValue>()) {
        const auto to = ToNative(domain, original).GetShared<MapValue>();
        to->Clear();
        for (const Value& key : entries->Keys()) to->Set(key, entries->Get(key));
    }
}

void WriteBack(Domain& domain, const BoundCall& call, std::span<Value> arguments, void* const* slots) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ParameterInfo& parameter = call.member.call.parameters[i];
        if (IsOut(parameter)) {
            Store(domain, call.parameters[i], arguments[i], slots[i]);
        } else if (parameter.isWrittenBack && slots[i]) {
            EditInPlace(domain, static_cast<MonoObject*>(slots[i]), arguments[i]);
        }
    }
}

// A generic member's result is whatever its type argument says.
Slot ResultSlot(Domain& domain, const BoundCall& call, std::span<Value> arguments, const Value& result) {
    if (!(call.member.call.flags & kGeneric) || !result.GetObject()) return call.result;
    const auto* type = arguments[0].GetObject<TypeInfo>();
    return type && type->IsInstance(*result.GetObject()) ? Slot{domain.manifest.ClassOf(*type)} : call.result;
}

void Run(Domain& domain, const BoundCall& call, MonoObject* self, void* const* slots,
         std::span<Value> arguments) {
    const MethodInfo& method = call.member.call;
    void* const* given = slots + call.member.HasResult();
    for (size_t i = 0; i < arguments.size(); ++i) {
        arguments[i] = Load(domain, method.parameters[i], call.parameters[i], given[i]);
    }
    const Value result =
        method.thunk(method.isStatic ? nullptr : &ProxyTable::RequireTarget(self), arguments);

    if (call.writesBack) WriteBack(domain, call, arguments, given);
    if (call.member.role == BoundMember::Role::Constructor) {
        domain.proxies.Attach(self, Required(result.GetObject(), "The new object"));
    } else if (call.member.HasResult()) {
        Store(domain, ResultSlot(domain, call, arguments, result), result, slots[0]);
    }
}

template <size_t count>
void RunWith(Domain& domain, const BoundCall& call, MonoObject* self, void* const* slots) {
    std::array<Value, count> arguments;
    Run(domain, call, self, slots, arguments);
}

template <size_t>
using AnySlot = void*;

template <size_t... i>
void Enter(int member, MonoObject* self, AnySlot<i>... given) noexcept {
    constexpr size_t kSlots = sizeof...(i);
    void* const slots[kSlots + 1] = {given...};
    const BoundCall* call = nullptr;
    try {
        Domain& domain = CallingDomain();
        call = &domain.manifest.CallAt(member);
        if constexpr (kSlots > 0) {
            if (call->member.HasResult()) return RunWith<kSlots - 1>(domain, *call, self, slots);
        }
        RunWith<kSlots>(domain, *call, self, slots);
    } catch (...) {
        PassExceptionToScript(call ? call->member.Name() : "");
    }
}

template <size_t... i>
void RegisterFor(std::index_sequence<i...>) {
    void (*enter)(int, MonoObject*, AnySlot<i>...) = &Enter<i...>;
    AddInternalCall(fmt::format("Call{}", sizeof...(i)), reinterpret_cast<const void*>(enter));
    if constexpr (sizeof...(i) < kMaxCallSlots) RegisterFor(std::make_index_sequence<sizeof...(i) + 1>());
}

}  // namespace

void RegisterBoundCalls() {
    RegisterFor(std::index_sequence<>());
}

}  // namespace tarn::mono
