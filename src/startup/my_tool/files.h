#pragma once

#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "startup/hot_update/res_paths.h"

namespace tarn {
struct AssetInfo;
}

namespace tarn::MyTool {

// Writes a version list: one JSON object a line.
void SaveConfig(const std::string& path, const std::vector<AssetInfo>& list);

using MyDLL::Tool::ABPath;
using MyDLL::Tool::JsonPath;

// The resource path table of the development layout; empty anywhere else.
const ResPathTable& ResPathDic();
void InitResDic();
// The picture's path in the project; empty for a name that the table lacks.
std::string GetResPath(const std::string& name);

TextEncoding GetFileEncodeType(const std::string& filename);

}  // namespace tarn::MyTool
