#include "script_host/cipher/development_loader.h"

#include <cerrno>
#include <cstring>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/assets/asset.h"
#include "engine/assets/builtin_resources.h"
#include "engine/base/digest.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "script_host/adaptors/adaptors.h"
#include "script_host/interpreter/script_domain.h"

namespace tarn::MyTool {
namespace {

// Each in a domain of its own, so that a later one can take its place.
struct DevelopmentAssemblies {
    std::unique_ptr<ScriptDomain> dll_encrypt, dll_main;
};

std::unique_ptr<ScriptDomain> Load(ByteView assembly) {
    auto domain = std::make_unique<ScriptDomain>();
    domain->LoadAssembly(assembly);
    domain->RegisterBindings();
    RegisterCrossBindingAdaptors(*domain);
    return domain;
}

struct Socket {
    ~Socket() { close(descriptor); }
    int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

Bytes ReceiveOnce(const DevelopmentHost& from) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int failure =
            getaddrinfo(from.host.c_str(), std::to_string(from.port).c_str(), &wanted, &found)) {
        throw Error("The development host {} cannot be found: {}", from.host, gai_strerror(failure));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, &freeaddrinfo);

    const Socket connection;
    Bytes buffer(DevelopmentHost::kBufferSize);
    if (connect(connection.descriptor, address->ai_addr, address->ai_addrlen) != 0 ||
        recv(connection.descriptor, buffer.data(), buffer.size(), 0) < 0) {
        throw Error("The development host {}:{} failed: {}", from.host, from.port, std::strerror(errno));
    }
    return buffer;
}

}  // namespace

void LoadDLL() {
    const DevelopmentHost& host = Service<DevelopmentHost>();
    if (host.host.empty() || host.digest.empty())
        throw Error("The development host and its digest are not set");
    const Bytes assembly = ReceiveOnce(host);
    if (Sha256(assembly) != ToLower(host.digest))
        throw Error("The cipher assembly fails its integrity check");
    Service<DevelopmentAssemblies>().dll_encrypt = Load(assembly);
}

void Decrypt(Bytes* targetData) {
    auto& loaded = Service<DevelopmentAssemblies>();
    if (!loaded.dll_encrypt) LoadDLL();
    loaded.dll_encrypt->GetType("MyDLL.Decrypt_client").EditBytes("Encrypt", *targetData);
}

void LoadDllScript(const std::string& name) {
    Bytes assembly = BuiltinResources::Require<TextAsset>(name)->GetBytes();
    Decrypt(&assembly);
    Service<DevelopmentAssemblies>().dll_main = Load(assembly);
}

Value GetDllMethod(const std::string& spaceName, const std::string& className, const std::string& methodName,
                   std::span<const Value> param, bool hasReturn) {
    auto& loaded = Service<DevelopmentAssemblies>();
    if (!loaded.dll_main) throw Error("LoadDllScript has not been called");
    const ScriptType type = loaded.dll_main->GetType(spaceName + "." + className);
    return hasReturn ? type.RequireMethod(methodName, param.size()).Invoke(nullptr, param) : Value();
}

}  // namespace tarn::MyTool
