/*
 * Makes a folder with a unique name in the system's temporary directory, and deletes it with its
 * contents on destruction.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>

#include "engine/base/files.h"

namespace tarn {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarn-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) Files::ThrowError(pattern, errno);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tarn
