#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/base/bytes.h"
#include "script_host/interpreter/cross_binding_adaptor.h"

namespace tarn {

class ListValue;

// Reach it with Service<InterpreterSettings>().
struct InterpreterSettings {
    // What tarn-bindgen made of the type descriptions: "Tarn.dll" beside the running program.
    std::filesystem::path proxyAssembly = DefaultProxyAssembly();

    static std::filesystem::path DefaultProxyAssembly();
};

// Assemblies that run together, with statics and proxies of their own. The interpreter starts when the first
// one is loaded. Types, methods and objects that outlive their domain throw when used. Main thread only.
class ScriptDomain {
public:
    ScriptDomain() = default;
    ScriptDomain(const ScriptDomain&) = delete;
    ScriptDomain& operator=(const ScriptDomain&) = delete;
    ~ScriptDomain();

    // With symbols, stack traces carry files and lines.
    void LoadAssembly(ByteView assembly, ByteView symbols = {});
    // Makes the bound members callable. An error when the proxy assembly was made from other descriptions.
    void RegisterBindings();
    void RegisterCrossBindingAdaptor(std::shared_ptr<const CrossBindingAdaptor> adaptor);

    // An error naming the type when no loaded assembly has it.
    ScriptType GetType(std::string_view fullName);
    // A new list of the script's: the reflection types of the loaded assemblies, and then the proxies'.
    std::shared_ptr<ListValue> LoadedTypes();

    // Collects the script's garbage and releases the native objects that only it held.
    void CollectGarbage();
    size_t ProxyCount() const;

    mono::Domain& Started();

private:
    std::shared_ptr<mono::Domain> domain_;
};

}  // namespace tarn
