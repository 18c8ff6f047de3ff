#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

// Whole files. Any thread. A failure throws an error that names the path; for lack of space its text
// begins "Disk full. Path".
namespace tarn::Files {

using Path = std::filesystem::path;

// True for a file, false for a folder or nothing. Never throws.
bool Exists(const Path& path);
Bytes ReadBytes(const Path& path);
std::string ReadText(const Path& path);

// Writes beside the target, syncs and renames over it, so that a kill leaves the old content or the new.
// Missing folders are made.
void Save(const Path& path, ByteView content);
void Save(const Path& path, std::string_view content);

// Throws the error described above for an errno value, for code that works on a file by itself.
[[noreturn]] void ThrowError(const Path& path, int errorNumber);

// `folder`/`name` for a name from outside. Throws when the name is empty, absolute or climbs out of the
// folder, with either kind of slash.
Path Inside(const Path& folder, std::string_view name);

}  // namespace tarn::Files
