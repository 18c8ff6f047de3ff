/*
 * Gives the application's folders and cuts names and extensions out of paths as text; DeleteFolder
 * alone changes the disk. The name functions first take the part after the last separator and look
 * for the extension's dot only there.
 */
#include "startup/files/path_tools.h"

#include <filesystem>

#include "engine/base/application.h"
#include "engine/base/strings.h"

namespace tarn::PathTools {
namespace {

// "a.tar.gz" gives 5, while ".profile" and "readme" give npos, which makes GetFileNameForPath keep
// the whole name.
size_t ExtensionDot(std::string_view name) {
    const size_t dot = name.rfind('.');
    return dot == 0 ? name.npos : dot;
}

}  // namespace

std::string streamingAssetsPath() {
    return dataPath() + "!assets";
}

std::string AseetBundleBuildAssetsPath() {
    return dataPath() + "/../abroot";
}

std::string dataPath() {
    return App().dataPath;
}

std::string persistentDataPath() {
    return App().persistentDataPath;
}

std::string pathToAssetsRoot(std::string_view path) {
    // The backslashes are turned first, so that a path written with them can match a data path
    // written with slashes.
    return ReplaceAll(ReplaceAll(path, "\\", "/"), dataPath(), "Assets");
}

std::string GetFileExtensionForPath(std::string_view path) {
    const std::string name = GetFileNameForPathContainExtension(path);
    const size_t dot = ExtensionDot(name);
    return dot == name.npos ? "" : name.substr(dot + 1);
}

std::string GetFileNameForPath(std::string_view path) {
    const std::string name = GetFileNameForPathContainExtension(path);
    return name.substr(0, ExtensionDot(name));
}

std::string GetFileNameForPathContainExtension(std::string_view path) {
    // A path that ends in its separator has an empty name.
    const size_t separator = path.rfind(Contains(path, "\\") ? '\\' : '/');
    return std::string(separator == path.npos ? path : path.substr(separator + 1));
}

std::string WithoutTrailingSlash(std::string_view path) {
    // "maps//" gives "maps". For "/" nothing is found, and npos + 1 is 0, so the result is empty.
    return std::string(path.substr(0, path.find_last_not_of('/') + 1));
}

void DeleteFolder(const std::string& dirPath) {
    namespace fs = std::filesystem;
    const fs::path folder = WithoutTrailingSlash(dirPath);
    // The link itself is looked at, not its target, so a link to a folder is left alone, as is a
    // missing folder.
    if (!fs::is_directory(fs::symlink_status(folder))) return;
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

}  // namespace tarn::PathTools
