#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/assets/zip_archive.h"

namespace tarn {

// One archive on its way into a folder: what its workers share. Any thread.
class Extraction {
public:
    // Counts the entries. Throws when the archive cannot be read.
    Extraction(std::string archive, std::string folder);

    const std::string zipFilePath, unZipDir;
    const size_t allFileCount;

    // Gives each entry out once, in order; none when they are all taken or the run has been stopped.
    std::optional<size_t> Claim();
    void CountFinished() { ++loadendCount; }
    // From 0 to 10000. An entry that failed never counts, so a failed run never reaches the end.
    int Progress() const;

    // No more entries are given out.
    void Stop() { isError = true; }
    // Nor is the entry that is being read read on: the workers end once they have written what they hold.
    void Cancel() {
        cancelled_ = true;
        isError = true;
    }
    bool IsCancelled() const { return cancelled_; }
    // Logs the text and makes it the run's error.
    void Report(const std::string& error);
    // The latest; empty during a good run.
    std::string ErrorInfo() const;

private:
    std::atomic<size_t> loadfileCount = 0, loadendCount = 0;
    std::atomic<bool> isError = false, cancelled_ = false;
    mutable std::mutex mutex_;
    std::string errorInfo;
};

// One worker's share: it has a reader of its own, and keeps what it has read until told to write it, so
// that nothing with a wrong checksum reaches the disk. Failures go to the extraction. One thread at a time.
class Extractor {
public:
    struct CacheFile {
        std::string filePath;
        size_t start, size;  // of its data, within the batch
    };

    explicit Extractor(Extraction& run) : run_(run) {}

    // Reads entries until more than `limit` bytes wait, so that it holds at most `limit` and one entry.
    // False when this worker will read no more.
    bool ReadBatch(size_t limit);
    // Writes one waiting file. False when there was none.
    bool WriteNext();
    // It has given up at an entry too large to hold; the other workers go on.
    bool MetOversizedEntry() const { return metOversizedEntry_; }

private:
    size_t Read(size_t index);

    Extraction& run_;
    std::optional<ZipReader> reader_;  // opened at the first read
    std::deque<CacheFile> cache_;
    // One buffer serves every batch: fresh memory costs more in page faults than inflating into it does.
    Bytes batch_;
    bool metOversizedEntry_ = false;
};

}  // namespace tarn
