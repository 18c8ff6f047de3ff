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

// An MD5 of bytes that come piece by piece. One thread at a time.
class Md5Stream {
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    void Add(ByteView bytes);
    // As lower-case hexadecimal digits. It starts again afterwards.
    std::string Finish();

private:
    void* context_;
};

Bytes HmacSha256(ByteView key, ByteView message);

}  // namespace tarn
