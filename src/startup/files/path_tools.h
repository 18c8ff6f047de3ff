#pragma once

#include <string>
#include <string_view>

// Paths as text. A path's separator is the backslash, or the slash when it has no backslash.
namespace tarn::PathTools {

std::string streamingAssetsPath();
std::string AseetBundleBuildAssetsPath();
std::string dataPath();
std::string persistentDataPath();

// With slashes, and "Assets" in place of the application's folder.
std::string pathToAssetsRoot(std::string_view path);

// A dot that starts a name starts no extension.
std::string GetFileExtensionForPath(std::string_view path);
std::string GetFileNameForPath(std::string_view path);
std::string GetFileNameForPathContainExtension(std::string_view path);

// A link to a folder is followed by any call that names it with a trailing slash.
std::string WithoutTrailingSlash(std::string_view path);

// Empties a folder, which itself stays. No link is followed.
void DeleteFolder(const std::string& dirPath);

}  // namespace tarn::PathTools
