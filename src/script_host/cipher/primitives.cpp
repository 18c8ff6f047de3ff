#include "script_host/cipher/primitives.h"

#include <climits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/base/error.h"
#include "engine/base/services.h"

namespace tarn::MyDLL {
namespace {

enum class Direction { Decipher = 0, Encipher = 1 };

constexpr size_t kAesBlockSize = 16;
constexpr size_t kDesKeySize = 8;

Bytes Run(const EVP_CIPHER* cipher, Direction direction, ByteView data, ByteView key, ByteView iv) {
    if (data.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH) throw Error("The input is too large for the cipher");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Bytes result(data.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0, tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), result.data(), &body, data.data(), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), result.data() + body, &tail)) {
        ERR_clear_error();
        throw Error("Cryptographic error: the {} bytes are damaged or the key is wrong", data.size());
    }
    result.resize(body + tail);
    return result;
}

const EVP_CIPHER* AesFor(std::string_view key) {
    if (key.size() == 16) return EVP_aes_128_cbc();
    if (key.size() == 24) return EVP_aes_192_cbc();
    if (key.size() == 32) return EVP_aes_256_cbc();
    throw Error("An AES key has 16, 24 or 32 bytes, not {}", key.size());
}

Bytes Aes(Direction direction, ByteView data, std::string_view key, std::string_view iv) {
    if (iv.size() != kAesBlockSize) throw Error("An AES IV has 16 bytes, not {}", iv.size());
    return Run(AesFor(key), direction, data, AsBytes(key), AsBytes(iv));
}

Bytes Des(Direction direction, ByteView data, std::string_view key, std::string_view iv) {
    if (key.size() < kDesKeySize || iv.size() < kDesKeySize) {
        throw Error("The DES key and IV need 8 characters each");
    }
    // Triple DES with one key three times is single DES, and needs no legacy provider.
    const std::string single(key.substr(0, kDesKeySize));
    return Run(EVP_des_ede3_ecb(), direction, data, AsBytes(single + single + single), {});
}

}  // namespace

std::string Tool::VideoPath() {
    return "VideoConfig";
}

Bytes Tool::Decrypt_AES(ByteView data, std::string_view key, std::string_view iv) {
    return Aes(Direction::Decipher, data, key, iv);
}

Bytes Tool::Encrypt_AES(ByteView data, std::string_view key, std::string_view iv) {
    return Aes(Direction::Encipher, data, key, iv);
}

Bytes Tool::Encrypt_AES(ByteView data) {
    const Settings& settings = Service<Settings>();
    if (settings.key.empty() || settings.iv.empty()) throw Error("The key and IV of MyDLL.Tool are not set");
    return Encrypt_AES(data, settings.key, settings.iv);
}

void Decrypt::DESDecrypt(Bytes& data, std::string_view key, std::string_view iv) {
    data = Des(Direction::Decipher, data, key, iv);
    Encrypt(data, key);
}

void Decrypt::DESEncrypt(Bytes& data, std::string_view key, std::string_view iv) {
    Bytes masked = data;
    Encrypt(masked, key);
    data = Des(Direction::Encipher, masked, key, iv);
}

void Decrypt::Encrypt(Bytes& targetData, std::string_view key) {
    if (key.empty()) throw Error("The XOR key is empty");
    for (size_t i = 0; i < targetData.size(); ++i) targetData[i] ^= key[i % key.size()];
}

}  // namespace tarn::MyDLL
