#include "startup/unzip/extraction.h"

#include <climits>

#include <fcntl.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/open_file.h"

namespace tarn {

Extraction::Extraction(std::string archive, std::string folder)
    : zipFilePath(std::move(archive)),
      unZipDir(std::move(folder)),
      allFileCount(ZipReader(zipFilePath).Count()) {}

std::optional<size_t> Extraction::Claim() {
    if (isError) return std::nullopt;
    const size_t index = loadfileCount++;
    return index < allFileCount ? std::optional(index) : std::nullopt;
}

int Extraction::Progress() const {
    return allFileCount == 0 ? 10000 : static_cast<int>(loadendCount * 10000 / allFileCount);
}

void Extraction::Report(const std::string& error) {
    Log::Error(error);
    const std::lock_guard lock(mutex_);
    errorInfo = error;
}

std::string Extraction::ErrorInfo() const {
    const std::lock_guard lock(mutex_);
    return errorInfo;
}

bool Extractor::ReadBatch(size_t limit) {
    try {
        if (cache_.empty()) batch_.clear();
        batch_.reserve(2 * limit);  // room for the entry that crosses the limit
        for (size_t cached = 0; cached <= limit;) {
            const auto index = metOversizedEntry_ ? std::nullopt : run_.Claim();
            if (!index) return false;
            cached += Read(*index);
        }
        return true;
    } catch (const std::exception& failure) {
        if (run_.IsCancelled()) return false;
        run_.Stop();
        run_.Report(failure.what());
        return false;
    }
}

size_t Extractor::Read(size_t index) {
    if (!reader_) reader_.emplace(run_.zipFilePath);
    const ZipEntry entry = reader_->Entry(index);
    if (entry.isLink) throw Error("{}: {} is a link", run_.zipFilePath, entry.name);
    const bool isTargetItself = entry.name == "./";
    const auto path = isTargetItself ? Files::Path(run_.unZipDir) : Files::Inside(run_.unZipDir, entry.name);
    std::filesystem::create_directories(entry.IsFolder() ? path : path.parent_path());

    if (entry.IsFolder()) {
        run_.CountFinished();
        return 0;
    }
    if (entry.size > INT_MAX) {
        metOversizedEntry_ = true;
        run_.Report(fmt::format("加载数据大小超过{}", INT_MAX));
        return 0;
    }
    const size_t start = batch_.size();
    reader_->Stream(index, [&](ByteView piece) {
        if (run_.IsCancelled()) throw Error("The extraction was cancelled");
        batch_.insert(batch_.end(), piece.begin(), piece.end());
    });
    cache_.push_back({path, start, batch_.size() - start});
    return cache_.back().size;
}

bool Extractor::WriteNext() {
    if (cache_.empty()) return false;
    const CacheFile& file = cache_.front();
    try {
        OpenFile(file.filePath, O_WRONLY | O_CREAT | O_TRUNC)
            .Write(ByteView(batch_).subspan(file.start, file.size));
        run_.CountFinished();
    } catch (const std::exception& failure) {
        run_.Stop();
        run_.Report(failure.what());
        Log::Error("error file name : {}", file.filePath);
    }
    cache_.pop_front();
    return true;
}

}  // namespace tarn
