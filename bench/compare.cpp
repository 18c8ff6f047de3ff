// The hot update's compare of 1 GiB in 64 packages, against md5sum processes side by side, as many as the
// pool that hashes ours has threads.

#include "startup/hot_update/compare.h"

#include <fstream>
#include <thread>

#include "comparison.h"
#include "engine/base/frame_loop.h"
#include "engine/base/processors.h"
#include "engine/base/services.h"
#include "engine/base/task_scheduler.h"
#include "startup/hot_update/local_files.h"
#include "support/process.h"

namespace tarn {
namespace {

constexpr int kPackages = 64;
constexpr size_t kPackageSize = 16 << 20;

AssetList Scan(const std::string& folder) {
    AssetList found;
    const TaskHandle scan = Service<TaskScheduler>().Start(ScanFolder(folder, "", found));
    for (auto next = std::chrono::steady_clock::now(); scan.IsRunning();) {
        std::this_thread::sleep_until(next += std::chrono::microseconds(16'667));
        Service<FrameLoop>().Step(1.0 / 60);
    }
    return found;
}

const Comparison kCompare("compare", 1.05, [] {
    const TempFolder folder;
    // The pool's rule: a thread for each processor that the process may use, and at least two.
    const int hashers = std::min(std::max(2, UsableProcessors()), kPackages);
    std::vector<std::vector<std::string>> md5sums(hashers, {"md5sum"});
    for (int i = 0; i < kPackages; ++i) {
        const std::string path = folder / fmt::format("package{}.dat", i);
        std::ofstream(path) << std::string(kPackageSize, static_cast<char>(i));
        md5sums[i % hashers].push_back(path);
    }
    const AssetList remote = Scan(folder.Path());
    if (remote.size() != kPackages) throw Error("The packages could not be written");

    const auto ours = [&] {
        AssetMap persisted;
        const PackagePlan plan = ComparePackages(remote, {}, ByName(Scan(folder.Path())), persisted);
        if (!plan.downloads.empty()) throw Error("The compare found a difference");
    };
    const auto reference = [&] {
        std::vector<std::unique_ptr<Process>> processes;
        for (const auto& command : md5sums) processes.push_back(std::make_unique<Process>(command));
        for (const auto& process : processes) {
            if (process->Wait() != 0) throw Error("md5sum failed: {}", process->Output());
        }
        if (!processes[0]->Output().starts_with(remote[0].md5)) throw Error("md5sum disagrees");
    };
    return TimeRatio(ours, reference, 3);
});

}  // namespace
}  // namespace tarn
