#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "startup/hot_update/compare.h"

namespace tarn {

class FileSave;

// The persisted total of the downloads that are not finished, so that their bar goes on where it stopped.
inline constexpr char lastTotalSize[] = "LastTotalSize";

// Deletes that total and saves the store at once: a stale total left by a run killed within the second would
// be taken for the start of the next update, whose bar would then begin near its end. Gives that save, or
// null when there was no total.
std::shared_ptr<FileSave> ForgetLastTotalSize();

// "res_versions_persist": for each package, how many of its bytes are here. The file's own digest is kept in
// the key-value store once the file is written, which is done off the main thread.
class PersistedList {
public:
    static std::string persistFilePath();
    // False when the file is missing or has been changed by somebody else.
    static bool IsIntact();

    // Writes the file anew with nothing present, which also starts a new total; the save tells whether it
    // failed.
    static std::shared_ptr<FileSave> CreatePersistRes(const AssetList& remote);
    // Reads it, adding the remote packages that it lacks. Throws, naming the line, when it cannot be read.
    void ReadPersistRes(const AssetList& remote);
    // A failure is a warning: the next start then rebuilds the file.
    void RefreshPersistRes(const AssetList& remote) const;

    // Nothing for a name without a record.
    void SetPresent(const std::string& name, std::int64_t bytes);
    std::int64_t Present(const std::string& name) const;

    AssetMap resDic_persistent;
};

}  // namespace tarn
