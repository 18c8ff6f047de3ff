#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

// The two ciphers of the shipped files. Key material that does not fit, and data that fails the padding
// check, throw; nothing partial is returned.
namespace tarn::MyDLL {

// AES-CBC with PKCS#7 padding, for the start-up files. The texts are used as their bytes.
namespace Tool {

// What the one-argument Encrypt_AES uses. Nothing is built in: fill in Service<Settings>() first.
struct Settings {
    std::string key;  // 32 ASCII characters
    std::string iv;   // 16 decimal digits
};

// The built-in resource that carries the key material.
std::string VideoPath();

Bytes Decrypt_AES(ByteView data, std::string_view key, std::string_view iv);
Bytes Encrypt_AES(ByteView data, std::string_view key, std::string_view iv);
Bytes Encrypt_AES(ByteView data);

}  // namespace Tool

// For the script: DES-ECB with PKCS#7 padding under the key's first 8 characters, around a cyclic XOR with
// the whole key. The IV has no effect, but needs 8 characters too.
namespace Decrypt {

void DESDecrypt(Bytes& data, std::string_view key, std::string_view iv);
// What DESDecrypt undoes.
void DESEncrypt(Bytes& data, std::string_view key, std::string_view iv);

// The XOR step alone, which undoes itself.
void Encrypt(Bytes& targetData, std::string_view key);

}  // namespace Decrypt

}  // namespace tarn::MyDLL
