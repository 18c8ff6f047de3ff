/*
 * Lists the files below a folder and describes them by relative name, digest and size. ScanFolder
 * starts a job for each matching file and gathers the results in name order, whichever job ends
 * first.
 */
#include "startup/hot_update/local_files.h"

#include <algorithm>

#include "core/assets/asset_info.h"
#include "engine/base/job.h"
#include "startup/files/file_utils.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

// The job gets its own copies of both strings, as it may run after the caller's are gone.
auto StartDescribing(const std::string& folder, const std::string& name) {
    return RunJob([folder, name] { return DescribeFile(folder, name); });
}

}  // namespace

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    const auto options = fs::directory_options::skip_permission_denied;
    // A folder that is missing or cannot be opened gives an empty list, since the error code takes
    // the place of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, options, ignored)) {
        // Below "/c", the file "/c/a/b.dat" is listed as "a/b.dat".
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are read in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::int64_t FileSize(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // A missing file counts as 0 bytes, like an empty one.
    return error ? 0 : static_cast<std::int64_t>(size);
}

AssetInfo DescribeFile(const fs::path& folder, const std::string& name) {
    return AssetInfo{name, FileUtils::FileMD5((folder / name).string()), FileSize(folder / name)};
}

// `found` is a reference, so the caller must keep the list alive until the task ends. Results are
// added behind what it holds already.
Task ScanFolder(std::string folder, std::string ending, std::vector<AssetInfo>& found) {
    std::vector<std::shared_ptr<Job<AssetInfo>>> jobs;
    for (const std::string& name : ListFiles(folder)) {
        if (name.ends_with(ending)) jobs.push_back(StartDescribing(folder, name));
    }
    // Waiting begins only when all jobs have been started, so they can run side by side.
    for (const auto& job : jobs) {
        co_await job;
        found.push_back(std::move(job->Result()));
    }
}

}  // namespace tarn
