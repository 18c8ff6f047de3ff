#pragma once

#include "script_host/interpreter/mono/domain.h"

// The native halves of the extern methods of Tarn.Interop.Native.
namespace tarn::mono {

void RegisterInternalCalls();
void RegisterBoundCalls();
void RegisterValueCalls();

void AddInternalCall(std::string_view name, const void* function);

// Hands the exception being handled to the script, where it is thrown when the internal call returns.
void PassExceptionToScript(std::string_view context = {});
[[noreturn]] void ThrowWrongThread();

inline Domain& CallingDomain() {
    Domain* domain = Domain::Current();
    if (!domain) ThrowWrongThread();
    return *domain;
}

// Turns `Result Function(Domain&, Args...)` into an internal call, out of which no exception may unwind.
template <auto function>
struct InternalCall;

template <class Result, class... Args, Result (*function)(Domain&, Args...)>
struct InternalCall<function> {
    static Result Enter(Args... args) noexcept {
        try {
            return function(CallingDomain(), args...);
        } catch (...) {
            PassExceptionToScript();
            return Result();
        }
    }
};

template <auto function>
void AddInternalCall(std::string_view name) {
    AddInternalCall(name, reinterpret_cast<const void*>(&InternalCall<function>::Enter));
}

}  // namespace tarn::mono
