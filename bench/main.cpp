// tarn-bench [NAME...]: prints "NAME RATIO LIMIT" for each comparison. Exits with 1 when one is over its
// limit.
#include <algorithm>
#include <set>

#include "comparison.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "support/prepare_run.h"

namespace tarn {
namespace {

// Each comparison gets its own folder and engine, both gone when it returns. A thrown error counts
// as a failure and lets the next one run.
bool Run(const Comparison& comparison) {
    // Declared before the engine, so it also hears what is logged while the engine shuts down.
    const LogListener trouble([](const LogEntry& entry) {
        if (entry.type != LogType::Log) fmt::print(stderr, "{}\n", entry.message);
    });
    try {
        const TempFolder folder;
        const Engine engine;
        PrepareRun(folder);
        const double ratio = comparison.measure();
        fmt::print("{} {:.2f} {}\n", comparison.name, ratio, comparison.limit);
        std::fflush(stdout);
        return ratio <= comparison.limit;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} failed: {}\n", comparison.name, error.what());
        return false;
    }
}

}  // namespace
}  // namespace tarn

int main(int argc, char** argv) {
    std::set<std::string> wanted(argv + 1, argv + argc);
    bool passed = true;
    for (const tarn::Comparison* comparison : tarn::Comparison::All()) {
        // Erasing a name as it is matched leaves only the unknown ones behind. The &= still runs
        // the later comparisons after one has failed.
        if (argc == 1 || wanted.erase(comparison->name)) passed &= tarn::Run(*comparison);
    }
    for (const std::string& name : wanted) fmt::print(stderr, "There is no benchmark \"{}\"\n", name);
    // An unknown name gives 2, even if a comparison that ran was over its limit.
    return !wanted.empty() ? 2 : passed ? 0 : 1;
}
