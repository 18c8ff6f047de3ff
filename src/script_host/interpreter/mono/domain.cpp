/*
 * Opens a script domain, runs methods in it and unloads it once no Entry into it is left. Helpers
 * and the loading of assemblies go through Invoke, so a script exception surfaces from them as a
 * ScriptError. Close only marks a domain that is still in use, and the destructor of its last
 * Entry then calls Unload. Signatures and helper methods are looked up once and cached.
 */
#include "script_host/interpreter/mono/domain.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/reflection.h>

#include "engine/base/log.h"
#include "script_host/interpreter/mono/call_watch.h"
#include "script_host/interpreter/mono/conversions.h"

namespace tarn::mono {
namespace {

MonoClass* RequireClass(MonoImage* image, const char* space, const char* name) {
    MonoClass* type = mono_class_from_name(image, space, name);
    if (!type) throw Error("The interpreter has no class {}.{}", space, name);
    return type;
}

}  // namespace

std::shared_ptr<Domain> Domain::Open(ByteView proxyAssembly) {
    StartRuntime();
    auto domain = std::make_shared<Domain>();
    char name[] = "Script";
    domain->handle_ = mono_domain_create_appdomain(name, nullptr);
    if (!domain->handle_) throw Error("The interpreter could not make a domain");
    try {
        const Entry entry(*domain);
        domain->LoadProxies(proxyAssembly);
    } catch (...) {
        // The Entry of the try block is gone by now, so depth_ is back to 0 and Close unloads at
        // once.
        domain->Close();
        throw;
    }
    return domain;
}

void Domain::LoadProxies(ByteView assembly) {
    MonoImage* image = LoadImage(assembly, {});
    MonoImage* system = mono_get_corlib();
    // Filled before the first Invoke, which compares exceptions with threadAbort. A missing class
    // makes Open fail here rather than leave a null for later.
    known = {.bytes = mono_array_class_get(mono_get_byte_class(), 1),
             .stringTable = mono_array_class_get(mono_get_string_class(), 2),
             .dateTime = RequireClass(system, "System", "DateTime"),
             .type = RequireClass(system, "System", "Type"),
             .list = RequireClass(system, "System.Collections", "IList"),
             .dictionary = RequireClass(system, "System.Collections", "IDictionary"),
             .nativeObject = RequireClass(image, "Tarn", "NativeObject"),
             .nativeDelegate = RequireClass(image, "Tarn.Interop", "NativeDelegate"),
             .threadAbort = RequireClass(system, "System.Threading", "ThreadAbortException")};
    // CallHelper looks its methods up in this class, so it has to be set before Start is called.
    helperClass_ = RequireClass(image, "Tarn.Interop", "Helpers");
    manifest.Read(image);
    CallHelper("Start", {});
}

void Domain::Close() {
    // Keeps the object alive until Unload even if its other owners let go, and tells the last
    // Entry that there is something to unload.
    closing_ = shared_from_this();
    if (depth_ == 0) Unload();
}

void Domain::Unload() {
    // Once closing_ is empty, this local may be the only owner left, so it has to last to the end
    // of the function.
    const auto self = std::move(closing_);
    // Cleared before the unloading starts, so that an Entry attempted meanwhile throws instead of
    // going into a dying domain.
    MonoDomain* handle = std::exchange(handle_, nullptr);
    // The thread has to leave the domain before it can be unloaded. active_ changes along with it,
    // since Entry compares against active_ to skip needless switches.
    mono_domain_set(active_ = StartRuntime(), true);
    MonoObject* failure = nullptr;
    {
        const std::lock_guard unloading(MethodNamesLock());
        mono_domain_try_unload(handle, &failure);
    }
    // The unloading may happen inside an Entry into another domain, whose code goes on afterwards
    // and needs its own domain back.
    if (current_) current_->Activate();

    if (failure) {
        // Its finalizers may yet run, and they need the proxy table.
        closing_ = self;
        Log::Error("The script's domain could not be unloaded");
        return;
    }
    // Comes only after a successful unloading, during which finalizers still reach their records
    // through the table.
    proxies.ReleaseAll();
}

void Domain::Activate() {
    if (!handle_) throw Error("The script has been unloaded");
    StartRuntime();  // refuses other threads
    mono_domain_set(active_ = handle_, true);
}

void Domain::Load(ByteView assembly, ByteView symbols) {
    MonoImage* image = LoadImage(assembly, symbols);
    // Listed before the helper runs, so whatever OnLoaded sets off already finds the image. It
    // stays listed if OnLoaded throws.
    images_.push_back(image);
    CallHelper("OnLoaded", {mono_assembly_get_object(handle_, mono_image_get_assembly(image))});
}

MonoObject* Domain::Invoke(MonoMethod* method, void* target, void** arguments) {
    // Stays in scope to the end, so the helpers called below for an exception count as nested
    // calls: they leave the published serial and method alone, and cannot trigger ResetAbort
    // again.
    const WatchedCall watched(method);
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(method, target, arguments, &exception);
    if (!exception) return result;
    // Left as it is, an abort that ends the outermost call would keep the thread from being aborted again.
    if (watched.IsOutermost() && mono_object_get_class(exception) == known.threadAbort)
        CallHelper("ResetAbort", {});
    ThrowScriptError(exception);
}

void Domain::ThrowScriptError(MonoObject* exception) {
    throw ScriptError(ReadText(CallHelper("MessageOf", {exception})),
                      ReadText(CallHelper("TraceOf", {exception})),
                      std::make_shared<ScriptObject>(*this, exception));
}

MonoMethod* Domain::Helper(const char* name, size_t parameterCount) {
    // The cache goes by name alone, so a helper's name must stand for one parameter count. The key
    // is a view of the caller's characters, which is why they have to outlive the domain. A failed
    // lookup leaves a null that is tried again next time.
    MonoMethod*& method = helpers_[name];
    if (!method) method = mono_class_get_method_from_name(helperClass_, name, parameterCount);
    if (!method) throw Error("The proxy assembly has no helper {}", name);
    return method;
}

MonoObject* Domain::CallHelper(const char* name, std::initializer_list<void*> arguments) {
    return Invoke(Helper(name, arguments.size()), nullptr, const_cast<void**>(arguments.begin()));
}

const Signature& Domain::SignatureOf(MonoMethod* method) {
    // Growth of the map does not move its elements, so a caller can hold the returned reference
    // while nested calls add signatures.
    if (const auto found = signatures_.find(method); found != signatures_.end()) return found->second;
    MonoMethodSignature* declared = mono_method_signature(method);
    if (!declared) throw Error("The method {} uses a type that is missing", mono_method_get_name(method));

    const auto slotOf = [this](MonoType* type) { return manifest.SlotOf(mono_class_from_mono_type(type)); };
    Signature signature{method, !mono_signature_is_instance(declared),
                        mono_class_is_valuetype(mono_method_get_class(method)) != 0, true,
                        slotOf(mono_signature_get_return_type(declared))};
    void* position = nullptr;
    while (MonoType* parameter = mono_signature_get_params(declared, &position)) {
        signature.parameters.push_back(slotOf(parameter));
        // A parameter passed by reference still gets its slot, but a single one makes the whole
        // method uncallable, and Call then throws before converting anything.
        signature.isCallable &= !mono_type_is_byref(parameter);
    }
    signature.isCallable &= signature.parameters.size() <= kMaxCallSlots;
    return signatures_[method] = std::move(signature);
}

MonoObject* Domain::Reflect(MonoClass* type) const {
    return reinterpret_cast<MonoObject*>(mono_type_get_object(handle_, mono_class_get_type(type)));
}

}  // namespace tarn::mono
