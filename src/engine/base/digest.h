#pragma once

#include <filesystem>
#include <string>

#include "engine/base/bytes.h"

// Digests and the text forms of bytes. Any thread.
namespace tarn {

// In lower case.
std::string ToHex(ByteView bytes);
std::string ToBase64(ByteView bytes);

// As lower-case hexadecimal digits.
std::string Md5(ByteView bytes);
std::string Md5OfFile(const std::filesystem::path& path);
std::string Sha256(ByteView bytes);

// A digest of bytes that come piece by piece. One thread at a time.
class DigestStream {
public:
    enum class Algorithm { Md5, Sha256 };

    explicit DigestStream(Algorithm algorithm = Algorithm::Md5);
    ~DigestStream();
    DigestStream(const DigestStream&) = delete;
    DigestStream& operator=(const DigestStream&) = delete;

    DigestStream& Add(ByteView bytes);
    // As lower-case hexadecimal digits. It starts again afterwards.
    std::string Finish();

private:
    void* context_;
    Algorithm algorithm_;
};

Bytes HmacSha256(ByteView key, ByteView message);

}  // namespace tarn
