// The extractor on an archive of 2,000 entries, against bare zlib doing the same work on as many threads:
// each entry inflated from its raw bytes with its checksum checked, and written to a new file.

#include <algorithm>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include "comparison.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/error.h"
#include "engine/base/processors.h"
#include "engine/base/time.h"
#include "frames.h"
#include "startup/unzip/ungzip.h"
#include "support/noise.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

constexpr int kEntries = 2000, kRounds = 5;
constexpr size_t kEntrySize = 256 << 10;

// Letters that compress to about half, as game data does.
void WriteArchive(const std::string& path) {
    std::map<std::string, Bytes> entries;
    for (int i = 0; i < kEntries; ++i) {
        Bytes& content = entries[fmt::format("part{}/{}.bin", i % 20, i)] = ToBytes(Noise(kEntrySize, i + 1));
        for (auto& byte : content) byte = 'a' + byte % 16;
    }
    WriteZip(path, entries);
}

// One entry: its folder made, its file created over what is there, its content inflated from the raw bytes
// and written as it comes, its length and checksum compared at the end.
void ExtractEntry(zip_t* zip, zip_uint64_t index, const std::string& folder, Bytes& in, Bytes& out) {
    zip_stat_t status;
    if (zip_stat_index(zip, index, 0, &status) != 0) throw Error("The reference could not read an entry");
    const std::filesystem::path path = folder + status.name;
    std::filesystem::create_directories(path.parent_path());
    if (status.comp_method != ZIP_CM_DEFLATE) throw Error("The reference inflates deflated entries only");

    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    zip_file_t* raw = zip_fopen_index(zip, index, ZIP_FL_COMPRESSED);
    if (file < 0 || !raw) throw Error("The reference could not open {}", status.name);
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    uLong checksum = crc32(0, nullptr, 0);
    zip_uint64_t total = 0;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        if (stream.avail_in == 0) {
            const zip_int64_t count = zip_fread(raw, in.data(), in.size());
            if (count <= 0) throw Error("The reference met the end of {} early", status.name);
            stream.next_in = in.data();
            stream.avail_in = static_cast<uInt>(count);
        }
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) throw Error("The reference could not inflate");
        const size_t made = out.size() - stream.avail_out;
        checksum = crc32(checksum, out.data(), static_cast<uInt>(made));
        total += made;
        if (made > 0 && write(file, out.data(), made) != static_cast<ssize_t>(made))
            throw Error("The reference could not write {}", status.name);
    }
    inflateEnd(&stream);
    zip_fclose(raw);
    close(file);
    if (total != status.size || checksum != status.crc)
        throw Error("The reference got {} wrong", status.name);
}

// As many threads as the extractor has workers, each with the archive open on its own, taking the next
// entry until there is none.
void ExtractBare(const std::string& archive, const std::string& folder) {
    const int threads = std::min(std::clamp(UsableProcessors(), 1, 8), kEntries);
    std::atomic<zip_uint64_t> next = 0;
    std::atomic<bool> failed = false;
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            int code = 0;
            zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
            if (!zip) return failed.store(true);
            const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip, 0));
            Bytes in(kEntrySize), out(kEntrySize);
            try {
                for (zip_uint64_t index; !failed && (index = next++) < count;)
                    ExtractEntry(zip, index, folder, in, out);
            } catch (const std::exception&) {
                failed = true;
            }
            zip_discard(zip);
        });
    }
    workers.clear();
    if (failed) throw Error("The reference could not extract {}", archive);
}

void ExtractOurs(const std::string& archive, const std::string& folder) {
    std::string error;
    int progress = 0;
    UNGZIP::StartUNZIP([&](std::string text, int now) { error = text, progress = now; }, archive, folder);
    PlayAtSixtyUntil([&] { return progress == 10000 || !error.empty(); });
    if (!error.empty()) throw Error(error);
}

double Seconds(const std::function<void()>& work) {
    const double start = Time::Real();
    work();
    return Time::Real() - start;
}

// Both write into a new folder, which is deleted between turns and not timed: files made over others would
// cost the freeing of their pages, and the deleting costs as much again.
const Comparison kUnzip("unzip", 1.15, [] {
    const TempFolder folder;
    const std::string archive = folder / "pack.zip", out = folder / "out/";
    WriteArchive(archive);
    double ours = HUGE_VAL, reference = HUGE_VAL;
    for (int round = 0; round < kRounds; ++round) {
        ours = std::min(ours, Seconds([&] { ExtractOurs(archive, out); }));
        std::filesystem::remove_all(out);
        reference = std::min(reference, Seconds([&] { ExtractBare(archive, out); }));
        std::filesystem::remove_all(out);
    }
    return Ratio(ours, reference);
});

}  // namespace
}  // namespace tarn
