#pragma once

#include <span>
#include <string>

#include "engine/reflect/value.h"

// Runs a script that is deciphered by an assembly fetched from a development host.
// Main thread only; the fetch blocks it.
namespace tarn::MyTool {

// Fill in Service<DevelopmentHost>() first.
struct DevelopmentHost {
    static constexpr size_t kBufferSize = 10'240;

    std::string host;
    int port = 10002;
    // The SHA-256, in hexadecimal, of the cipher assembly with zeros behind it up to kBufferSize.
    std::string digest;
};

// Fetches the cipher assembly. What fails the digest is never loaded, and the call throws.
void LoadDLL();
// Through the cipher assembly's "MyDLL.Decrypt_client". It takes a pointer, so that it cannot be mistaken for
// the Decrypt of the shipped files.
void Decrypt(Bytes* targetData);
// Deciphers a built-in resource and loads it as the main assembly.
void LoadDllScript(const std::string& name);
// Calls a static method of the main assembly. Without `hasReturn` nothing is called.
Value GetDllMethod(const std::string& spaceName, const std::string& className, const std::string& methodName,
                   std::span<const Value> param, bool hasReturn);

}  // namespace tarn::MyTool
