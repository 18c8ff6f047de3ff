#include "startup/hot_update/persisted_list.h"

#include "core/log/logger.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "platform/wx_tool.h"
#include "startup/files/file_utils.h"
#include "startup/hot_update/version_list.h"

namespace tarn {
namespace {

constexpr char persistFileMD5[] = "md5_persist";
constexpr char kPersistFile[] = "res_versions_persist";

// Gives the digest of what it wrote.
std::string Write(const AssetList& records) {
    const std::string text = FormatVersionList(records);
    WXTool::WX_WriteFile(PersistedList::persistFilePath(), text);
    const std::string md5 = FileUtils::FileMD5(AsBytes(text));
    WXTool::Prefs_Set_String(persistFileMD5, md5);
    return md5;
}

}  // namespace

void ForgetLastTotalSize() {
    if (!WXTool::Prefs_HasKey(lastTotalSize)) return;
    WXTool::Prefs_DeleteKey(lastTotalSize);
    try {
        WXTool::Prefs_Save();
    } catch (const std::exception& failure) {
        // The store tries again by itself.
        Log::Warning("The end of the downloads' total is not saved yet: {}", failure.what());
    }
}

std::string PersistedList::persistFilePath() {
    return App().persistentDataPath + "/" + kPersistFile;
}

bool PersistedList::IsIntact() {
    const std::string md5 = FileUtils::FileMD5(persistFilePath());
    return !md5.empty() && md5 == WXTool::Prefs_Get_String(persistFileMD5);
}

void PersistedList::CreatePersistRes(const AssetList& remote) {
    AssetList records = remote;
    for (AssetInfo& record : records) record.size = 0;
    const std::string md5 = Write(records);
    Logger::Log(fmt::format("Json创建_MD5={}={}={}", md5, remote.size(), records.size()));
    ForgetLastTotalSize();
}

void PersistedList::ReadPersistRes(const AssetList& remote) {
    resDic_persistent = ByName(ParseVersionList(WXTool::WX_ReadFile(persistFilePath()), kPersistFile));
    for (const AssetInfo& package : remote) {
        if (resDic_persistent.emplace(package.name, AssetInfo{package.name, package.md5, 0}).second) {
            Log::Error("Json文件异常=" + package.name);
        }
    }
}

void PersistedList::RefreshPersistRes(const AssetList& remote) const {
    AssetList records;
    for (const auto& entry : resDic_persistent) records.push_back(entry.second);
    const std::string md5 = Write(records);
    Logger::Log(fmt::format("Json刷新_MD5={}={}={}", md5, remote.size(), records.size()));
}

void PersistedList::SetPresent(const std::string& name, std::int64_t bytes) {
    if (const auto found = resDic_persistent.find(name); found != resDic_persistent.end())
        found->second.size = bytes;
}

std::int64_t PersistedList::Present(const std::string& name) const {
    const auto found = resDic_persistent.find(name);
    return found == resDic_persistent.end() ? 0 : found->second.size;
}

}  // namespace tarn
