/*
 * Computes MD5, SHA-256 and HMAC-SHA256 through OpenSSL, and writes bytes as hexadecimal or Base64
 * text. The one-call digests and the file digest run on DigestStream, which owns an OpenSSL
 * context from its constructor to its destructor. HMAC uses a separate call and returns raw bytes
 * instead of text.
 */
#include "engine/base/digest.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/base/error.h"
#include "engine/base/open_file.h"

namespace tarn {
namespace {

const EVP_MD* AlgorithmOf(DigestStream::Algorithm algorithm) {
    // Whatever is not Sha256 becomes MD5, so a further algorithm needs a branch of its own here.
    return algorithm == DigestStream::Algorithm::Sha256 ? EVP_sha256() : EVP_md5();
}

}  // namespace

std::string ToHex(ByteView bytes) {
    std::string text;
    // High half first: 0x2f gives "2f".
    for (const std::uint8_t byte : bytes)
        text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return text;
}

std::string ToBase64(ByteView bytes) {
    // Each 3 bytes or part of them become 4 characters, and EVP_EncodeBlock adds a zero byte. For
    // 4 bytes that is 8 + 1; the returned length leaves the zero out, so the resize cuts it off.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::string Md5(ByteView bytes) {
    return DigestStream().Add(bytes).Finish();
}

std::string Md5OfFile(const std::filesystem::path& path) {
    OpenFile file(path, O_RDONLY);
    DigestStream md5;
    // Reading in pieces keeps the memory the same for a file of any size.
    Bytes buffer(256 * 1024);
    while (const size_t count = file.Read(buffer)) md5.Add({buffer.data(), count});
    return md5.Finish();
}

DigestStream::DigestStream(Algorithm algorithm) : context_(EVP_MD_CTX_new()), algorithm_(algorithm) {
    if (!context_ ||
        !EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_), AlgorithmOf(algorithm), nullptr)) {
        // The destructor does not run when a constructor throws, so the context is freed here.
        // Freeing null is allowed.
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_));
        throw Error("The digest is not available");
    }
}

DigestStream::~DigestStream() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_));
}

// Returns the stream so that calls can be chained. How the bytes are split makes no difference to
// the digest.
DigestStream& DigestStream::Add(ByteView bytes) {
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context_), bytes.data(), bytes.size());
    return *this;
}

std::string DigestStream::Finish() {
    auto* context = static_cast<EVP_MD_CTX*>(context_);
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(context, digest, &size);
    // A finished context takes no more bytes until it is set up again, so this is what lets the
    // stream be reused.
    EVP_DigestInit_ex(context, AlgorithmOf(algorithm_), nullptr);
    return ToHex({digest, size});
}

std::string Sha256(ByteView bytes) {
    return DigestStream(DigestStream::Algorithm::Sha256).Add(bytes).Finish();
}

Bytes HmacSha256(ByteView key, ByteView message) {
    // HMAC writes straight into this, so it must have the 32 bytes of a SHA-256 result.
    Bytes mac(32);
    // An empty view may hold a null pointer, so the key then gets one that is not null, while its
    // length stays 0.
    const void* keyData = key.empty() ? static_cast<const void*>("") : key.data();
    if (!HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), message.data(), message.size(), mac.data(),
              nullptr)) {
        throw Error("HMAC-SHA256 is not available");
    }
    return mac;
}

}  // namespace tarn
