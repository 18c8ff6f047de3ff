// Feeds each target its seeds, the inputs under cases/ that once felled it, and then mutations: one run's
// worth, or TARN_FUZZ_SECONDS of them. After a crash, the input is in the file that the run has named.

#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/time.h"
#include "fuzz/fuzz_target.h"
#include "startup/hot_update/local_files.h"
#include "support/setting.h"

namespace tarn {
namespace {

constexpr unsigned kHangSeconds = 60;
constexpr long kMostKibibytes = 2 << 20;
constexpr size_t kPoolSize = 500;

std::vector<FuzzEntry> AllTargets() {
    std::vector<FuzzEntry> all;
    for (const auto& group : {FileTargets(), ContentTargets(), TextTargets()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

long PeakKibibytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class FuzzTest : public testing::TestWithParam<FuzzEntry> {
protected:
    // Whether the target took the input. One that fails the test is printed.
    bool Feed(const std::string& input) {
        WriteQuickly(lastInput, input);
        bool taken = false;
        alarm(Setting("TARN_FUZZ_HANG_SECONDS", kHangSeconds));
        try {
            target->Feed(input);
            taken = true;
        } catch (const Error&) {
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "not an Error: " << failure.what();
        }
        alarm(0);
        EXPECT_LT(PeakKibibytes(), kMostKibibytes);
        if (HasFailure()) fmt::print("input: {}\n", testing::PrintToString(input));
        return taken;
    }

    void Restart() {
        target.reset();
        target = GetParam().make();
    }

    TempFolder folder;
    const std::string lastInput = folder / "input";
    std::unique_ptr<FuzzTarget> target = GetParam().make();
};

TEST_P(FuzzTest, NoInputFellsIt) {
    const int seconds = Setting("TARN_FUZZ_SECONDS", 0), seed = Setting("TARN_SEED", 1);
    fmt::print("seed {}; each input is written to {}\n", seed, lastInput);
    std::fflush(stdout);

    const std::string kept = fmt::format("{}/{}/", KEPT_CASES, GetParam().name);
    for (const std::string& name : ListFiles(kept)) {
        Feed(Files::ReadText(kept + name));
        ASSERT_FALSE(HasFailure()) << name;
    }

    const std::vector<std::string> seeds = target->Seeds();
    ASSERT_TRUE(std::ranges::any_of(seeds, [&](const std::string& input) { return Feed(input); }));

    // Inputs that were taken are changed further, which leads deeper than the seeds alone would.
    Mutator mutator(seed, seeds, target->Words());
    std::vector<std::string> pool = {seeds[0]};
    long count = 0, taken = 0;
    const double start = Time::Real();
    while (!HasFailure() &&
           (seconds > 0 ? Time::Real() < start + seconds : count < GetParam().inputsPerRun)) {
        if (count++ % GetParam().inputsPerRun == 0) Restart();
        const std::string input = target->Mutate(mutator, mutator.Pick(mutator.OneIn(2) ? seeds : pool));
        if (!Feed(input)) continue;
        ++taken;
        (pool.size() < kPoolSize ? pool.emplace_back() : pool[mutator.Below(kPoolSize)]) = input;
    }
    fmt::print("{}: {} inputs in {:.0f} s, {} of them taken\n", GetParam().name, count, Time::Real() - start,
               taken);
}

INSTANTIATE_TEST_SUITE_P(, FuzzTest, testing::ValuesIn(AllTargets()),
                         [](const auto& entry) { return entry.param.name; });

// As where the sample has not been built, which leaves some targets without seeds.
using MutatorTest = EngineTest;

TEST_F(MutatorTest, ChangesWithNothingToPickFrom) {
    Mutator mutator(1, {}, {});
    std::string input = R"({"name": "Raft", "components": {"CombineMesh": {"mesh_num": 2}}})";
    for (int i = 0; i < 2000; ++i) {
        ASSERT_NO_THROW(input = mutator.ChangeInPlace(mutator.ChangeContent(input))) << i;
    }
}

}  // namespace
}  // namespace tarn
