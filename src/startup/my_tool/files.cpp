#include "startup/my_tool/files.h"

#include <fstream>

#include "core/assets/asset_info.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "platform/wx_tool.h"
#include "startup/hot_update/version_list.h"
#include "startup/my_tool/state.h"

namespace tarn::MyTool {

void SaveConfig(const std::string& path, const std::vector<AssetInfo>& list) {
    WXTool::WX_WriteFile(path, FormatVersionList(list));
}

const ResPathTable& ResPathDic() {
    if (State().resPathDic.empty()) InitResDic();
    return State().resPathDic;
}

void InitResDic() {
    const std::string path = App().dataPath + "/A/Setting/Config_ResPath.txt";
    if (WXTool::WX_Exists(path)) State().resPathDic = ParseResPathTable(WXTool::WX_ReadFile(path));
}

std::string GetResPath(const std::string& name) {
    const ResPathTable& table = ResPathDic();
    const auto found = table.find(name);
    if (found == table.end()) return {};
    const AssetPath& row = found->second;
    return (row.isHot ? "Assets/A/" : "Assets/Resources/") + ReplaceAll(row.path, "\\", "/") + ".png";
}

TextEncoding GetFileEncodeType(const std::string& filename) {
    std::ifstream file(filename, std::ios::binary);
    if (!file) Files::ThrowError(filename, errno);
    char start[2];
    file.read(start, sizeof start);
    return EncodingOf(AsBytes({start, static_cast<size_t>(file.gcount())}));
}

}  // namespace tarn::MyTool
