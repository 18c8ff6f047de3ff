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

Bytes HmacSha256(ByteView key, ByteView message);

}  // namespace tarn
