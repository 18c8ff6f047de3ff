#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script_host/interpreter/cross_binding_adaptor.h"
#include "script_host/interpreter/mono/manifest.h"
#include "script_host/interpreter/mono/proxy_table.h"
#include "script_host/interpreter/mono/runtime.h"

namespace tarn::mono {

// How a method of the script is called.
struct Signature {
    MonoMethod* method;
    bool isStatic;
    bool isOnValueType;
    bool isCallable;  // false with parameters passed by reference
    Slot result;
    std::vector<Slot> parameters;
};

// Classes that the conversions must recognise.
struct KnownClasses {
    MonoClass *bytes, *stringTable, *dateTime, *type, *list, *dictionary;
    MonoClass *nativeObject, *nativeDelegate, *threadAbort;
};

// One application domain of the runtime, with the proxy assembly loaded. Whatever refers into it shares this
// object, which therefore outlasts the unloading. Apart from Open and Close, use it inside an Entry.
class Domain : public std::enable_shared_from_this<Domain> {
public:
    static std::shared_ptr<Domain> Open(ByteView proxyAssembly);
    // Unloads it, as soon as no call into it is under way.
    void Close();
    bool IsLoaded() const { return handle_ != nullptr; }

    // The domain whose code is running on this thread; null on a thread of the script's own.
    static Domain* Current() { return current_; }
    MonoDomain* Handle() const { return handle_; }

    void Load(ByteView assembly, ByteView symbols);
    const std::vector<MonoImage*>& Images() const { return images_; }

    // A script exception becomes a ScriptError.
    MonoObject* Invoke(MonoMethod* method, void* target, void** arguments);
    // A method of Tarn.Interop.Helpers. The name must be a literal.
    MonoMethod* Helper(const char* name, size_t parameterCount);
    // Objects are passed as they are, numbers by their address.
    MonoObject* CallHelper(const char* name, std::initializer_list<void*> arguments);
    const Signature& SignatureOf(MonoMethod* method);
    // The System.Type of a class.
    MonoObject* Reflect(MonoClass* type) const;

    Manifest manifest;
    ProxyTable proxies;
    KnownClasses known{};
    // The script's objects that native code holds, by their identity hash.
    std::unordered_multimap<int, ScriptReference*> references;
    std::vector<std::pair<MonoClass*, std::shared_ptr<const CrossBindingAdaptor>>> adaptors;

private:
    friend class Entry;

    void LoadProxies(ByteView assembly);
    void Activate();
    void Unload();
    [[noreturn]] void ThrowScriptError(MonoObject* exception);

    static inline thread_local Domain* current_ = nullptr;
    // The runtime's current domain. It stays set between calls, since nearly all go to the same one.
    static inline thread_local MonoDomain* active_ = nullptr;

    MonoDomain* handle_ = nullptr;
    MonoClass* helperClass_ = nullptr;
    std::vector<MonoImage*> images_;
    std::unordered_map<std::string_view, MonoMethod*> helpers_;
    std::unordered_map<MonoMethod*, Signature> signatures_;
    int depth_ = 0;
    std::shared_ptr<Domain> closing_;  // itself, from Close until the last call has returned
};

// Makes a domain the current one for its scope. An error when the domain has been unloaded.
class Entry {
public:
    explicit Entry(Domain& domain) : domain_(domain), outer_(Domain::current_) {
        if (!domain.handle_ || Domain::active_ != domain.handle_) domain.Activate();
        Domain::current_ = &domain;
        ++domain.depth_;
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    ~Entry() {
        if (domain_.depth_ == 1) domain_.proxies.ReleaseCollected();
        Domain::current_ = outer_;
        if (--domain_.depth_ == 0 && domain_.closing_) domain_.Unload();
        if (outer_ && Domain::active_ != outer_->handle_) outer_->Activate();
    }

private:
    Domain& domain_;
    Domain* outer_;
};

}  // namespace tarn::mono
