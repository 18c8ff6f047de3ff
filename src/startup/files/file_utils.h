#pragma once

#include <string>

#include "engine/base/bytes.h"

namespace tarn {
class WebRequest;
}

namespace tarn::FileUtils {

// Makes the folder and replaces the file. A failure is logged and gives false.
bool SaveBytesToFile(ByteView bytes, const std::string& fn);
// The body of a request that has ended well.
bool SaveWWWToFile(const WebRequest& www, const std::string& fn);

// 32 lower-case hexadecimal digits; empty when the file is missing or cannot be read. Any thread.
std::string FileMD5(const std::string& fileName);
std::string FileMD5(ByteView data);

// Deletes a folder and all below it. A link is deleted, never followed.
void DeleteDir(const std::string& dirPath);

}  // namespace tarn::FileUtils
