/*
 * Keeps the count of local bytes per package in a file and the digest of that file in the
 * key-value store; the file counts as intact only while the two agree. The digest is stored after
 * a successful write, so a run that ends between the two leaves a changed file that IsIntact
 * refuses. In memory, ReadPersistRes fills the map, SetPresent changes it and RefreshPersistRes
 * writes it back, while CreatePersistRes writes a fresh file without touching the map.
 */
#include "startup/hot_update/persisted_list.h"

#include "core/log/logger.h"
#include "engine/assets/key_value_store.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/save_queue.h"
#include "engine/base/services.h"
#include "platform/wx_tool.h"
#include "startup/files/file_utils.h"
#include "startup/hot_update/version_list.h"

namespace tarn {
namespace {

constexpr char persistFileMD5[] = "md5_persist";
constexpr char kPersistFile[] = "res_versions_persist";

// Once the file has been written, its digest is kept and `written` hears it.
std::shared_ptr<FileSave> Write(const AssetList& records, std::function<void(const std::string&)> written) {
    const std::string text = FormatVersionList(records);
    const std::string md5 = FileUtils::FileMD5(AsBytes(text));
    auto save = WXTool::WX_StartWriteFile(PersistedList::persistFilePath(),
                                          std::make_shared<const Bytes>(ToBytes(text)));
    // Weak, because a save that owned itself through its own callback would not be released.
    save->WhenDone([save = std::weak_ptr(save), md5, written] {
        if (!save.lock()->Succeeded()) return;
        WXTool::Prefs_Set_String(persistFileMD5, md5);
        written(md5);
    });
    return save;
}

}  // namespace

std::shared_ptr<FileSave> ForgetLastTotalSize() {
    if (!WXTool::Prefs_HasKey(lastTotalSize)) return nullptr;
    WXTool::Prefs_DeleteKey(lastTotalSize);
    // At once, so that a kill soon after cannot leave the old total for the next update to count on.
    return KeyValues().SaveSoon();
}

std::string PersistedList::persistFilePath() {
    return App().persistentDataPath + "/" + kPersistFile;
}

bool PersistedList::IsIntact() {
    // A write still under way could set the new file against the old digest.
    Service<SaveQueue>().Settle(persistFilePath());
    const std::string md5 = FileUtils::FileMD5(persistFilePath());
    // The empty check comes first, so that a file without a digest cannot match an empty stored
    // one.
    return !md5.empty() && md5 == WXTool::Prefs_Get_String(persistFileMD5);
}

std::shared_ptr<FileSave> PersistedList::CreatePersistRes(const AssetList& remote) {
    AssetList records = remote;
    // Here size means bytes present, not the package's length, so 0 marks each package as not here
    // yet.
    for (AssetInfo& record : records) record.size = 0;
    return Write(records, [asked = remote.size(), written = records.size()](const std::string& md5) {
        Logger::Log(fmt::format("Json创建_MD5={}={}={}", md5, asked, written));
        ForgetLastTotalSize();
    });
}

void PersistedList::ReadPersistRes(const AssetList& remote) {
    resDic_persistent = ByName(ParseVersionList(WXTool::WX_ReadFile(persistFilePath()), kPersistFile));
    for (const AssetInfo& package : remote) {
        // An existing record is left alone: one with 500 bytes present keeps them, while a missing
        // package enters with 0 and is logged.
        if (resDic_persistent.emplace(package.name, AssetInfo{package.name, package.md5, 0}).second) {
            Log::Error("Json文件异常=" + package.name);
        }
    }
}

void PersistedList::RefreshPersistRes(const AssetList& remote) const {
    AssetList records;
    for (const auto& entry : resDic_persistent) records.push_back(entry.second);
    const auto save =
        Write(records, [asked = remote.size(), written = records.size()](const std::string& md5) {
            Logger::Log(fmt::format("Json刷新_MD5={}={}={}", md5, asked, written));
        });
    // The callback in Write returns silently on failure, so this one reports it.
    save->WhenDone([save = std::weak_ptr(save)] {
        const auto failed = save.lock();
        if (!failed->Succeeded())
            Log::Warning("The list of local packages will be rebuilt: {}", failed->ErrorText());
    });
}

void PersistedList::SetPresent(const std::string& name, std::int64_t bytes) {
    if (const auto found = resDic_persistent.find(name); found != resDic_persistent.end())
        found->second.size = bytes;
}

// 0 means either no record or nothing present; the caller cannot tell them apart.
std::int64_t PersistedList::Present(const std::string& name) const {
    const auto found = resDic_persistent.find(name);
    return found == resDic_persistent.end() ? 0 : found->second.size;
}

}  // namespace tarn
