/*
 * Registers the native functions that the script calls and turns native exceptions into script
 * exceptions on the way back. PassExceptionToScript must be called from within a catch block,
 * because TranslateException rethrows the current exception to learn its type.
 */
#include "script_host/interpreter/mono/internal_calls.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include "script_host/interpreter/mono/conversions.h"

namespace tarn::mono {
namespace {

MonoException* MakeException(const std::string& message) {
    Domain* domain = Domain::Current();
    // Without a current domain there is no helper to call, so the runtime's own exception carries
    // the message.
    if (!domain) return mono_get_exception_invalid_operation(message.c_str());
    return reinterpret_cast<MonoException*>(domain->CallHelper("ExceptionOf", {MakeText(*domain, message)}));
}

MonoException* TranslateException(std::string_view context) {
    try {
        throw;
    } catch (const std::exception& error) {
        const auto* own = dynamic_cast<const ScriptError*>(&error);
        // A script exception returns as the same object only to the domain it came from; any other
        // domain gets just its text.
        if (own && &own->Thrown()->GetDomain() == Domain::Current()) {
            return reinterpret_cast<MonoException*>(own->Thrown()->Managed());
        }
        return MakeException(context.empty() ? error.what() : fmt::format("{}: {}", context, error.what()));
    } catch (...) {
        return MakeException("An unknown native error");
    }
}

}  // namespace

void RegisterInternalCalls() {
    // Registered without the InternalCall wrapper, which insists on a current domain. This
    // function finds its table through the record instead.
    AddInternalCall("OnCollected", reinterpret_cast<const void*>(&ProxyTable::OnCollected));
    RegisterBoundCalls();
    RegisterValueCalls();
}

void AddInternalCall(std::string_view name, const void* function) {
    mono_add_internal_call(fmt::format("Tarn.Interop.Native::{}", name).c_str(), function);
}

void PassExceptionToScript(std::string_view context) {
    mono_runtime_set_pending_exception(TranslateException(context), true);
}

void ThrowWrongThread() {
    throw Error("Native members can be used on the main thread only");
}

}  // namespace tarn::mono
