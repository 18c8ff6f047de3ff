/*
 * Saves bytes or the body of a request to a file, computes MD5 digests and deletes folder trees.
 * Saving and hashing turn exceptions into a log entry and a plain result, while file system errors
 * in DeleteDir reach the caller.
 */
#include "startup/files/file_utils.h"

#include "core/log/logger.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/web/web_request.h"
#include "platform/wx_tool.h"
#include "startup/files/path_tools.h"
#include "startup/hot_update/res_hot_update.h"

namespace tarn::FileUtils {

namespace fs = std::filesystem;

bool SaveBytesToFile(ByteView bytes, const std::string& fn) {
    try {
        Files::Save(fn, bytes);
    } catch (const std::exception& failure) {
        Logger::Log(LogColor::red, failure.what());
        Logger::Log(fn + " save failed ");
        Logger::Log("Exception:{0}", failure.what());
        Logger::Log(fn + " save failed ");
        return false;
    }
    Logger::Log(fn + " saved");
    return true;
}

bool SaveWWWToFile(const WebRequest& www, const std::string& fn) {
    if (www.Succeeded()) return SaveBytesToFile(www.Body(), fn);
    Logger::Log(LogColor::red, www.IsDone() ? www.ErrorText() : "The download has not ended");
    return false;
}

std::string FileMD5(const std::string& fileName) {
    if (ResHotUpdate::IsWebGL) return WXTool::WX_FileMD5(fileName);
    try {
        // A missing file gives the same empty text as an unreadable one, but only the latter is
        // logged.
        return Files::Exists(fileName) ? Md5OfFile(fileName) : "";
    } catch (const std::exception& failure) {
        Log::Error("FileMD5={}", failure.what());
        return {};
    }
}

std::string FileMD5(ByteView data) {
    return Md5(data);
}

void DeleteDir(const std::string& dirPath) {
    // With a trailing slash, "dir/" would name the target of a link, and the link test below would
    // miss it.
    const fs::path folder = PathTools::WithoutTrailingSlash(dirPath);
    if (!fs::is_directory(folder)) return;

    if (!fs::is_symlink(folder)) {
        // Without these rights the entries of a read-only folder could not be removed.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(folder)) {
            // This test follows links, so a link to a folder goes into DeleteDir too, which then
            // removes just the link.
            if (entry.is_directory()) {
                DeleteDir(entry.path());
            } else {
                fs::remove(entry.path());
                fmt::print("{}\n", entry.path().string());
            }
        }
    }
    fs::remove(folder);
    fmt::print("{}\n", dirPath);
}

}  // namespace tarn::FileUtils
