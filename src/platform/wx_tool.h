#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"

namespace tarn {
struct AssetInfo;
class FileSave;
}  // namespace tarn

// The one way to the key-value store and the file system, so that a mini-game build can put its host's
// storage behind it. File failures throw. Files are written off the main thread, one after another in the
// order asked for, and what is read, tested or deleted here waits for the writes of its path. Main thread
// only.
namespace tarn::WXTool {

bool Prefs_HasKey(const std::string& key);
std::string Prefs_Get_String(const std::string& key, const std::string& fallback = {});
float Prefs_Get_Float(const std::string& key, float fallback = 0);
int Prefs_Get_Int(const std::string& key, int fallback = 0);
void Prefs_Set_String(const std::string& key, const std::string& value);
void Prefs_Set_Float(const std::string& key, float value);
void Prefs_Set_Int(const std::string& key, int value);
void Prefs_DeleteKey(const std::string& key);
void Prefs_DeleteAll();
void Prefs_Save();

// As UTF-8, whatever encoding a byte-order mark announces.
std::string WX_ReadFile(const std::string& path);
// The file is replaced in one step. These return once it is written.
void WX_WriteFile(const std::string& path, ByteView bytes);
void WX_WriteFile(const std::string& path, std::string_view text);
// The same, but at once; the save says when the file is written, or why not.
std::shared_ptr<FileSave> WX_StartWriteFile(const std::string& path, std::shared_ptr<const Bytes> bytes);
// 0 for a missing file; 2 GiB and more read as the largest int.
int WX_GetFileSize(const std::string& path);
void WX_CreateDir(const std::string& path);
bool WX_Exists(const std::string& path);
// A missing file is no error.
void WX_Delete(const std::string& path);

// Only a mini-game host can do these; here they list nothing, rename nothing and answer empty text.
std::vector<AssetInfo> WX_GetFilesList(const std::string& folder, const std::string& pattern);
void WX_Rename(const std::string& source, const std::string& target);
std::string WX_FileMD5(const std::string& path);

}  // namespace tarn::WXTool
