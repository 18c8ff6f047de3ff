#include <fstream>
#include <thread>

#include <unistd.h>

#include "app/serve/local_server.h"
#include "comparison.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/frame_loop.h"
#include "engine/base/job.h"
#include "startup/download/download_file.h"
#include "startup/files/file_utils.h"
#include "startup/unzip/ungzip.h"
#include "support/noise.h"
#include "support/process.h"

namespace tarn {
namespace {

constexpr int kMebibyte = 1 << 20;

void PlayAtSixtyUntil(const std::function<bool()>& done) {
    for (auto next = std::chrono::steady_clock::now(); !done(); Service<FrameLoop>().Step(1.0 / 60)) {
        std::this_thread::sleep_until(next += std::chrono::microseconds(1'000'000 / 60));
    }
}

std::string RunProgram(const std::vector<std::string>& command) {
    Process program(command);
    if (program.Wait() != 0) throw Error("{} failed: {}", command[0], program.Output());
    return program.Output();
}

long ResidentBytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

double MeasureDownload() {
    const TempFolder folder;
    {
        std::ofstream file(folder / "big.dat", std::ios::binary);
        const std::string piece = Noise(kMebibyte);
        for (int i = 0; i < 1024; ++i) file << piece;
    }
    const LocalServer server({.contentRoot = folder.Path()});
    const std::string url = server.Url("/big.dat"), target = folder / "got/big.dat";
    const std::string expected = FileUtils::FileMD5(folder / "big.dat");

    const auto ours = [&] {
        const long before = ResidentBytes();
        std::shared_ptr<Job<std::string>> check;
        std::string error;
        DownLoad::DownLoadFile::Instance().DownLoadRes(
            url, folder / "got",
            [&](float, float fraction) {
                if (fraction == 1) check = RunJob([target] { return FileUtils::FileMD5(target); });
            },
            [&](std::string text) { error = text; });
        PlayAtSixtyUntil([&] {
            if (ResidentBytes() - before >= 32 * kMebibyte) error = "The download took 32 MiB or more";
            if (!error.empty()) throw Error(error);
            return check && check->IsDone();
        });
        if (check->Result() != expected) throw Error("The download has the wrong MD5");
        std::filesystem::remove(target);
    };
    const auto reference = [&] {
        RunProgram(
            {"curl", "--silent", "--fail", "--noproxy", "*", "--create-dirs", "--output", target, url});
        if (!RunProgram({"md5sum", target}).starts_with(expected)) throw Error("curl got the wrong MD5");
        std::filesystem::remove(target);
    };
    return TimeRatio(ours, reference, 3);
}

// Letters that compress to about half, as game data does.
void WriteArchive(const std::string& path) {
    std::map<std::string, Bytes> entries;
    for (int i = 0; i < 2000; ++i) {
        Bytes& content = entries[fmt::format("part{}/{}.bin", i % 20, i)] = ToBytes(Noise(256 << 10, i + 1));
        for (auto& byte : content) byte = 'a' + byte % 16;
    }
    WriteZip(path, entries);
}

double MeasureUnzip() {
    const TempFolder folder;
    const std::string archive = folder / "pack.zip";
    WriteArchive(archive);

    // A new folder each time, so that neither side pays for deleting.
    int runs = 0;
    const auto nextFolder = [&] { return folder / fmt::format("out{}/", ++runs); };
    const auto ours = [&] {
        std::string error;
        int progress = 0;
        UNGZIP::StartUNZIP([&](std::string text, int now) { error = text, progress = now; }, archive,
                           nextFolder());
        PlayAtSixtyUntil([&] { return progress == 10000 || !error.empty(); });
        if (!error.empty()) throw Error(error);
    };
    return TimeRatio(
        ours,
        [&] {
            RunProgram({"unzip", "-q", archive, "-d", nextFolder()});
        },
        2);
}

const Comparison kDownload("download", 1.15, MeasureDownload);
const Comparison kUnzip("unzip", 0.2, MeasureUnzip);

}  // namespace
}  // namespace tarn
