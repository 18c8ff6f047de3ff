// One target under libFuzzer, which steers by the coverage that the fuzzing preset adds to every library. The
// target is named by TARN_FUZZ_TARGET; without it, the program prints the names, one a line. An empty first
// corpus folder is given the target's seeds. Half of the changes are libFuzzer's own, half the target's,
// which know its format.
//
// A fault aborts, so that libFuzzer keeps the input: a failed expectation, an exception other than an Error,
// or one that the engine logged. Memory and time are libFuzzer's to watch, while the input runs.

#include <cstdlib>
#include <filesystem>

#include "engine/base/files.h"
#include "fuzz/fuzz_target.h"

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace tarn {
namespace {

struct Run {
    const FuzzEntry* entry = nullptr;
    std::unique_ptr<FuzzTarget> target;
    std::unique_ptr<Mutator> mutator;
    long fed = 0;
    std::vector<FuzzEntry> all;
};

// Never destroyed: libFuzzer leaves by exit, and the engine is not to be torn down from there.
Run& TheRun() {
    static Run* const run = new Run;
    return *run;
}

[[noreturn]] void Fault(std::string_view what) {
    fmt::print(stderr, "fault: {}\n", what);
    std::fflush(stderr);
    std::abort();
}

class AbortOnFailure final : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            Fault(fmt::format("{}:{}: {}", result.file_name() ? result.file_name() : "?",
                              result.line_number(), result.message()));
    }
};

void ChooseTarget() {
    Run& run = TheRun();
    for (const auto& group : {FileTargets(), ContentTargets(), TextTargets()})
        run.all.insert(run.all.end(), group.begin(), group.end());
    const char* name = std::getenv("TARN_FUZZ_TARGET");
    if (!name) {
        for (const FuzzEntry& entry : run.all) fmt::print("{}\n", entry.name);
        std::exit(0);
    }
    for (const FuzzEntry& entry : run.all) {
        if (entry.name == std::string_view(name)) run.entry = &entry;
    }
    if (!run.entry) {
        fmt::print(stderr, "There is no fuzz target \"{}\"\n", name);
        std::exit(2);
    }
}

// The first argument that is not a flag is the folder that libFuzzer adds its findings to.
void SeedCorpus(int argc, char** argv, FuzzTarget& target) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        const std::filesystem::path corpus = argv[i];
        if (!std::filesystem::is_directory(corpus) || !std::filesystem::is_empty(corpus)) return;
        const std::vector<std::string> seeds = target.Seeds();
        for (size_t n = 0; n < seeds.size(); ++n) WriteQuickly(corpus / fmt::format("seed-{}", n), seeds[n]);
        return;
    }
}

}  // namespace
}  // namespace tarn

using namespace tarn;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    int gtestArgc = 1;
    testing::InitGoogleTest(&gtestArgc, *argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);

    ChooseTarget();
    Run& run = TheRun();
    run.target = run.entry->make();
    SeedCorpus(*argc, *argv, *run.target);
    const std::vector<std::string> seeds = run.target->Seeds();
    run.mutator = std::make_unique<Mutator>(1, seeds, run.target->Words());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Run& run = TheRun();
    if (run.fed++ % run.entry->inputsPerRun == 0 && run.fed > 1) {
        run.target.reset();
        run.target = run.entry->make();
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    try {
        run.target->Feed(input);
    } catch (const Error&) {
    } catch (const std::exception& failure) {
        Fault(fmt::format("not an Error: {}", failure.what()));
    }
    for (const std::string& line : run.target->TakeFaults()) Fault(fmt::format("logged: {:.2000}", line));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Run& run = TheRun();
    if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    run.mutator->Reseed(seed);
    const std::string changed =
        run.target->Mutate(*run.mutator, std::string(reinterpret_cast<const char*>(data), size));
    const size_t length = std::min(changed.size(), maxSize);
    std::copy_n(changed.data(), length, data);
    return length;
}
