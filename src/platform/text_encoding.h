#pragma once

#include <string>

#include "engine/base/bytes.h"

namespace tarn {

// Default is what a file without a byte-order mark is taken to be, which here is UTF-8.
enum class TextEncoding { Default, Utf8, Utf16LittleEndian, Utf16BigEndian };

// By the first two bytes.
TextEncoding EncodingOf(ByteView content);
// As UTF-8, without the byte-order mark.
std::string DecodeText(ByteView content);

}  // namespace tarn
