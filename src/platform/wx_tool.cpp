/*
 * Forwards preferences to the key-value store, and file work to the save queue and the file
 * system. The functions that read, test or delete a file first pass its path through Settled,
 * which waits for the queue and returns the same path. A new function that looks at a file has to
 * do so too, or it may see the content from before a pending write.
 */
#include "platform/wx_tool.h"

#include "core/assets/asset_info.h"
#include "engine/assets/key_value_store.h"
#include "engine/base/files.h"
#include "engine/base/save_queue.h"
#include "engine/base/services.h"
#include "platform/text_encoding.h"

namespace tarn::WXTool {
namespace {

// A read sees the latest write asked for.
const std::string& Settled(const std::string& path) {
    Service<SaveQueue>().Settle(path);
    return path;
}

// Turns a queued write into a blocking one. The result is asked for only after Settled, because
// until then the write may still be under way.
void WriteNow(const std::string& path, Bytes bytes) {
    const auto save = WX_StartWriteFile(path, std::make_shared<const Bytes>(std::move(bytes)));
    Settled(path);
    if (!save->Succeeded()) throw Error(save->ErrorText());
}

}  // namespace

bool Prefs_HasKey(const std::string& key) {
    return KeyValues().Has(key);
}

std::string Prefs_Get_String(const std::string& key, const std::string& fallback) {
    return KeyValues().GetString(key, fallback);
}

float Prefs_Get_Float(const std::string& key, float fallback) {
    return KeyValues().GetFloat(key, fallback);
}

int Prefs_Get_Int(const std::string& key, int fallback) {
    return KeyValues().GetInt(key, fallback);
}

void Prefs_Set_String(const std::string& key, const std::string& value) {
    KeyValues().SetString(key, value);
}

void Prefs_Set_Float(const std::string& key, float value) {
    KeyValues().SetFloat(key, value);
}

void Prefs_Set_Int(const std::string& key, int value) {
    KeyValues().SetInt(key, value);
}

void Prefs_DeleteKey(const std::string& key) {
    KeyValues().Remove(key);
}

void Prefs_DeleteAll() {
    KeyValues().Clear();
}

void Prefs_Save() {
    KeyValues().Save();
}

std::string WX_ReadFile(const std::string& path) {
    return DecodeText(Files::ReadBytes(Settled(path)));
}

void WX_WriteFile(const std::string& path, ByteView bytes) {
    // The queue shares ownership of a buffer, so the viewed bytes are copied into one.
    WriteNow(path, Bytes(bytes.begin(), bytes.end()));
}

void WX_WriteFile(const std::string& path, std::string_view text) {
    WriteNow(path, Bytes(text.begin(), text.end()));
}

std::shared_ptr<FileSave> WX_StartWriteFile(const std::string& path, std::shared_ptr<const Bytes> bytes) {
    return Service<SaveQueue>().Save(path, std::move(bytes));
}

int WX_GetFileSize(const std::string& path) {
    std::error_code failure;
    // The error_code form does not throw, so a missing file or another failure ends as 0. The size
    // is clamped before the cast: 3 GiB, or 3221225472, gives 2147483647.
    const std::uintmax_t size = std::filesystem::file_size(Settled(path), failure);
    return failure ? 0 : static_cast<int>(std::min<std::uintmax_t>(size, INT32_MAX));
}

void WX_CreateDir(const std::string& path) {
    std::error_code failure;
    // Missing parents are created too, and a directory that already exists is no failure.
    std::filesystem::create_directories(path, failure);
    if (failure) Files::ThrowError(path, failure.value());
}

bool WX_Exists(const std::string& path) {
    return Files::Exists(Settled(path));
}

void WX_Delete(const std::string& path) {
    std::error_code failure;
    // Waiting first keeps a pending write from bringing the file back after the removal. When
    // nothing exists, failure stays clear and nothing is thrown.
    if (Files::Exists(Settled(path))) std::filesystem::remove(path, failure);
    if (failure) Files::ThrowError(path, failure.value());
}

std::vector<AssetInfo> WX_GetFilesList(const std::string&, const std::string&) {
    return {};
}

void WX_Rename(const std::string&, const std::string&) {}

std::string WX_FileMD5(const std::string&) {
    return {};
}

}  // namespace tarn::WXTool
