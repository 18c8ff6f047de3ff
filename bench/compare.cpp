// The hot update's compare of 1 GiB in 64 packages, against md5sum.

#include "startup/hot_update/compare.h"

#include <fstream>
#include <thread>

#include "comparison.h"
#include "engine/base/frame_loop.h"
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

const Comparison kCompare("compare", 0.25, [] {
    const TempFolder folder;
    std::vector<std::string> md5sum = {"md5sum"};
    for (int i = 0; i < kPackages; ++i) {
        md5sum.push_back(folder / fmt::format("package{}.dat", i));
        std::ofstream(md5sum.back()) << std::string(kPackageSize, static_cast<char>(i));
    }
    const AssetList remote = Scan(folder.Path());
    if (remote.size() != kPackages) throw Error("The packages could not be written");

    const auto ours = [&] {
        AssetMap persisted;
        const PackagePlan plan = ComparePackages(remote, {}, ByName(Scan(folder.Path())), persisted);
        if (!plan.downloads.empty()) throw Error("The compare found a difference");
    };
    const auto reference = [&] {
        Process process(md5sum);
        if (process.Wait() != 0 || !process.Output().starts_with(remote[0].md5))
            throw Error("md5sum disagrees");
    };
    return TimeRatio(ours, reference, 3);
});

}  // namespace
}  // namespace tarn
