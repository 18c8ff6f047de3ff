#pragma once

#include <fstream>

#include "fuzz/mutator.h"
#include "support/ui_test.h"

namespace tarn {

// One reader of outside bytes, in a run of the engine of its own.
class FuzzTarget : public UiTest {
public:
    // Good inputs to start from, and the words of their format.
    virtual std::vector<std::string> Seeds() = 0;
    virtual std::vector<std::string> Words() { return {}; }
    virtual std::string Mutate(Mutator& mutator, const std::string& input) {
        return mutator.ChangeBytes(input);
    }
    // It may refuse the input with an Error. Any other exception, thrown or logged, is a fault.
    virtual void Feed(const std::string& input) = 0;
    // The exceptions that the engine has logged since the last call.
    std::vector<std::string> TakeFaults() { return log.Take(LogType::Exception); }

private:
    void TestBody() override {}
};

struct FuzzEntry {
    const char* name;
    int inputsPerRun;  // then the engine starts afresh. The short test is one run
    std::unique_ptr<FuzzTarget> (*make)();
};

template <class Target>
std::unique_ptr<FuzzTarget> MakeTarget() {
    return std::make_unique<Target>();
}

std::vector<FuzzEntry> FileTargets();
std::vector<FuzzEntry> ContentTargets();
std::vector<FuzzEntry> TextTargets();

// Gives the path back. It never waits for the disk, as saving or overwriting a file would.
inline std::string WriteQuickly(const std::string& path, const std::string& content) {
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// The contents of the small files below a folder of the sample's source whose names end like this.
std::vector<std::string> SampleFiles(const std::string& folder, std::string_view ending);

}  // namespace tarn
