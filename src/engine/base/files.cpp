/*
 * Reads and saves whole files, and checks names that are to become paths below a folder. A save
 * goes to a draft beside the target and replaces it only when complete, so a failure while writing
 * leaves the old content in place. Failed system calls in Save go through ThrowError, which puts
 * the path into the message.
 */
#include "engine/base/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>

#include "engine/base/error.h"
#include "engine/base/open_file.h"
#include "engine/base/strings.h"

namespace tarn::Files {
namespace fs = std::filesystem;

// False for a folder, and also when the path cannot be examined.
bool Exists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

Bytes ReadBytes(const Path& path) {
    OpenFile file(path, O_RDONLY);
    std::error_code unknown;
    const auto expected = fs::file_size(path, unknown);

    // One byte more than expected, so that the end is seen without growing.
    Bytes bytes((unknown ? 0 : expected) + 1);
    size_t filled = 0;
    // The span must not be empty, or a read of 0 bytes would look like the end; hence the growth
    // as soon as the buffer is full. A file of 10 bytes gets a buffer of 11, and the second read
    // finds the end in the spare byte.
    while (const size_t count = file.Read(std::span(bytes).subspan(filled))) {
        filled += count;
        if (filled == bytes.size()) bytes.resize(filled * 2);
    }
    bytes.resize(filled);
    return bytes;
}

std::string ReadText(const Path& path) {
    return std::string(AsText(ReadBytes(path)));
}

void Save(const Path& path, ByteView content) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) ThrowError(path, error.value());

    // In the same folder, so that the rename stays within one file system. The name is fixed, so
    // two saves of one path must not overlap.
    const Path draft = path.string() + ".saving";
    try {
        OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(content);
        // Comes before the rename, so that the new name does not reach the disk ahead of the
        // content.
        file.Sync();
        if (std::rename(draft.c_str(), path.c_str()) != 0) ThrowError(path, errno);
    } catch (...) {
        // Takes an error code so that a failed removal does not throw in place of the error being
        // passed on.
        fs::remove(draft, error);
        throw;
    }
}

void Save(const Path& path, std::string_view content) {
    Save(path, AsBytes(content));
}

void ThrowError(const Path& path, int errorNumber) {
    // A used-up quota is reported just like a full disk.
    if (errorNumber == ENOSPC || errorNumber == EDQUOT) throw Error("Disk full. Path {}", path.string());
    throw Error("{}: {}", path.string(), std::generic_category().message(errorNumber));
}

Path Inside(const Path& folder, std::string_view name) {
    // Normalising first leaves ".." only at the front, where one look finds it: "a/../b" becomes
    // "b" and passes, "a/../../b" becomes "../b" and is refused. Backslashes count as separators
    // on every platform.
    const Path relative = Path(ReplaceAll(name, "\\", "/")).lexically_normal();
    // "C:x" is not absolute by the rules of other platforms, so a drive is looked for separately.
    const bool hasDrive = name.size() > 1 && name[1] == ':';
    if (relative.empty() || relative == "." || relative.is_absolute() || hasDrive ||
        *relative.begin() == ".." || name.find('\0') != name.npos) {
        throw Error("The name \"{}\" does not lie inside {}", name, folder.string());
    }
    // Joining an absolute path would discard the folder, which is why those were refused above.
    return folder / relative;
}

}  // namespace tarn::Files
