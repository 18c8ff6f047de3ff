/*
 * Counts the days since the stored day of the last cleaning, deletes unlisted files when enough
 * have passed, and stores today as the new day. Each call ends with a log entry, even when nothing
 * was due.
 */
#include "startup/hot_update/cache_cleanup.h"

#include <set>

#include "core/log/logger.h"
#include "engine/base/strings.h"
#include "platform/wx_tool.h"
#include "startup/hot_update/local_files.h"

namespace tarn {
namespace {

constexpr char lastCacheDay[] = "LastCacheDay";

std::vector<std::string> DeleteUnlisted(const std::string& folder, std::span<const std::string> listed) {
    const std::set<std::string_view> kept(listed.begin(), listed.end());
    std::vector<std::string> deleted;
    for (const std::string& name : ListFiles(folder)) {
        // The names are relative to the folder, and the listed ones must be too. A file with
        // another ending, such as a partial download, goes even if it is listed.
        if (name.ends_with(".dat") && kept.contains(name)) continue;
        std::error_code ignored;  // a file that stays is only wasted room
        const std::string path = folder + "/" + name;
        if (std::filesystem::remove(path, ignored)) deleted.push_back(path + "\n");
    }
    return deleted;
}

}  // namespace

void CleanCacheWhenDue(const std::string& folder, std::span<const std::string> listed, int everyDays,
                       DateTime now) {
    const std::string today = now.Format("M/d/yyyy");
    const auto last = DateTime::Parse(WXTool::Prefs_Get_String(lastCacheDay) + " 12:00:00 AM");
    // Whole days since midnight of the stored day: from 3/1 to 9:00 on 3/8 gives 7. Without a
    // readable day the count is 0.
    const std::int64_t days = last ? (now.ticks - last->ticks) / DateTime::kTicksPerDay : 0;

    std::vector<std::string> deleted;
    if (days >= everyDays) deleted = DeleteUnlisted(folder, listed);
    // With no stored day and a positive `everyDays`, nothing is deleted; the count merely starts
    // today.
    if (days >= everyDays || !last) WXTool::Prefs_Set_String(lastCacheDay, today);
    Logger::Log(LogColor::red, fmt::format("缓存检查：Day={}/{}={}\n删除：{}\n{}", days, everyDays, today,
                                           deleted.size(), Join(deleted, "")));
}

}  // namespace tarn
