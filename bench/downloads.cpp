#include <fstream>
#include <thread>

#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include "app/serve/local_server.h"
#include "comparison.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/frame_loop.h"
#include "engine/base/processors.h"
#include "engine/base/services.h"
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

constexpr int kDownloads = 16;

// 1 GiB as 16 packages, each checked against its MD5 as the hot update does, the next one started in the
// frame end that sees the last one whole; against a pipeline per file that receives and hashes at once.
double MeasureDownload() {
    const TempFolder folder;
    std::vector<std::string> expected;
    const std::string piece = Noise(kMebibyte);
    for (int i = 0; i < kDownloads; ++i) {
        std::ofstream file(folder / fmt::format("big{}.dat", i), std::ios::binary);
        file << Noise(kMebibyte, i + 2);
        for (int rest = 1; rest < 1024 / kDownloads; ++rest) file << piece;
        file.close();
        expected.push_back(FileUtils::FileMD5(folder / fmt::format("big{}.dat", i)));
    }
    const LocalServer server({.contentRoot = folder.Path()});
    const auto url = [&](int i) { return server.Url(fmt::format("/big{}.dat", i)); };
    const auto target = [&](int i) { return folder / fmt::format("got/big{}.dat", i); };

    const auto ours = [&] {
        const long before = ResidentBytes();
        int arrived = 0;
        std::string error;
        std::function<void(int)> fetch = [&](int i) {
            DownLoad::DownLoadFile::Instance().DownLoadRes(
                url(i), folder / "got",
                [&, i](float, float fraction) {
                    if (fraction != 1) return;
                    if (DownLoad::DownLoadFile::Instance().TakeArrivedMD5(url(i)) != expected[i]) {
                        error = "A download has the wrong MD5";
                    } else if (++arrived < kDownloads) {
                        fetch(arrived);
                    }
                },
                [&](std::string text) { error = text; });
        };
        fetch(0);
        PlayAtSixtyUntil([&] {
            if (ResidentBytes() - before >= 32 * kMebibyte) error = "The download took 32 MiB or more";
            if (!error.empty()) throw Error(error);
            return arrived == kDownloads;
        });
        for (int i = 0; i < kDownloads; ++i) std::filesystem::remove(target(i));
    };
    const auto reference = [&] {
        for (int i = 0; i < kDownloads; ++i) {
            const std::string output =
                RunProgram({"sh", "-c",
                            fmt::format("curl --silent --fail --noproxy '*' '{}' | tee '{}' | md5sum", url(i),
                                        target(i))});
            if (!output.starts_with(expected[i])) throw Error("The pipeline got the wrong MD5");
        }
        for (int i = 0; i < kDownloads; ++i) std::filesystem::remove(target(i));
    };
    std::filesystem::create_directories(folder / "got");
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

// What the extractor's workers cannot do without: each inflates its share of the entries, straight from the
// archive's raw data, on as many threads as the extractor has.
void InflateEverything(const std::string& archive) {
    const int threads = std::clamp(UsableProcessors(), 1, 8);
    std::atomic<zip_int64_t> next = 0;
    std::atomic<bool> failed = false;
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            int code = 0;
            zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
            if (!zip) return failed.store(true);
            const zip_int64_t count = zip_get_num_entries(zip, 0);
            Bytes in(256 << 10), out(256 << 10);
            for (zip_int64_t index; (index = next++) < count;) {
                zip_file_t* file = zip_fopen_index(zip, index, ZIP_FL_COMPRESSED);
                z_stream stream{};
                inflateInit2(&stream, -MAX_WBITS);
                int status = Z_OK;
                for (zip_int64_t got;
                     status != Z_STREAM_END && (got = zip_fread(file, in.data(), in.size())) > 0;) {
                    stream.next_in = in.data();
                    stream.avail_in = static_cast<uInt>(got);
                    while (stream.avail_in > 0 && status != Z_STREAM_END) {
                        stream.next_out = out.data();
                        stream.avail_out = static_cast<uInt>(out.size());
                        status = inflate(&stream, Z_NO_FLUSH);
                        if (status != Z_OK && status != Z_STREAM_END) break;
                    }
                    if (status != Z_OK && status != Z_STREAM_END) break;
                }
                if (status != Z_STREAM_END) failed = true;
                inflateEnd(&stream);
                zip_fclose(file);
            }
            zip_discard(zip);
        });
    }
    workers.clear();
    if (failed) throw Error("zlib could not inflate {}", archive);
}

double MeasureUnzip() {
    const TempFolder folder;
    const std::string archive = folder / "pack.zip";
    WriteArchive(archive);

    // A new folder each time, so that our side does not pay for deleting.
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
        ours, [&] { InflateEverything(archive); }, 3);
}

const Comparison kDownload("download", 1.1, MeasureDownload);
const Comparison kUnzip("unzip", 1.2, MeasureUnzip);

}  // namespace
}  // namespace tarn
