#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

// Deciphers what the application ships, with the key material of the built-in resource "VideoConfig".
// The resource is read on every call. Main thread only.
namespace tarn::MyTool {

void GetKeyIv(std::string& key, std::string& iv);
// The same from the resource's text: the `md5` and the `size` of its fifth record.
void ParseKeyIv(std::string_view videoConfig, std::string& key, std::string& iv);

// For "Config.dat", "BridgeInfo.dat" and "Config_Video.dat".
Bytes Decrypt(ByteView data);
// For the script.
void ToDecrypt(Bytes& targetData);

// With MyDLL::Tool::Settings, not the resource.
Bytes Encrypt(ByteView data);

}  // namespace tarn::MyTool
