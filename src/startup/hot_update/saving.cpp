/*
 * Starts writes at once and sees to their completion in order, oldest first. Add starts a write
 * and queues it; FinishFirst hands the oldest to SaveUntilDone, which retries until it is written.
 * A failed write is noticed only there, so Finish has to be awaited after the last Add.
 */
#include "startup/hot_update/saving.h"

#include "core/ui/ui_notice.h"
#include "engine/base/log.h"
#include "engine/base/save_queue.h"
#include "platform/wx_tool.h"
#include "startup/hot_update/notices.h"

namespace tarn {
namespace {

// How far the copies may run ahead of the disk.
constexpr size_t kSavesAhead = 8;
constexpr size_t kBytesAhead = 64 << 20;

}  // namespace

Task SaveUntilDone(std::string path, std::function<std::shared_ptr<FileSave>()> start,
                   std::shared_ptr<FileSave> started) {
    for (;;) {
        std::string error;
        try {
            // The exchange leaves null, so the given save serves the first try only and each later
            // one calls start.
            const std::shared_ptr<FileSave> save = started ? std::exchange(started, nullptr) : start();
            co_await save;
            if (save->Succeeded()) co_return;
            error = save->ErrorText();
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        Log::Error(error);
        UINotice::ShowNotice_DiskFull(error, path);
        co_await AwaitFileNotice(error);
    }
}

Task SavesInTurn::Add(std::string path, std::shared_ptr<const Bytes> content) {
    // The byte limit counts only while something is queued, so a 100 MiB file enters an empty
    // queue at once, and the next Add waits for it.
    while (saving_.size() >= kSavesAhead || (!saving_.empty() && bytes_ >= kBytesAhead)) {
        Task first = FinishFirst();
        co_await std::move(first);
    }
    // Holds its own copy of path, as the parameter is moved from below.
    const auto start = [path, content] {
        WXTool::WX_CreateDir(path.substr(0, path.rfind('/')));
        return WXTool::WX_StartWriteFile(path, content);
    };
    std::shared_ptr<FileSave> started;
    try {
        started = start();
    } catch (const std::exception&) {
        // Told of when it is awaited, and tried again then.
    }
    bytes_ += content->size();
    saving_.push_back({std::move(path), start, std::move(started), content->size()});
}

Task SavesInTurn::Finish() {
    while (!saving_.empty()) {
        Task first = FinishFirst();
        co_await std::move(first);
    }
}

Task SavesInTurn::FinishFirst() {
    Saving first = std::move(saving_.front());
    saving_.pop_front();
    Task saving = SaveUntilDone(std::move(first.path), std::move(first.start), std::move(first.started));
    co_await std::move(saving);
    // Given back only after the write, so bytes being waited for still count.
    bytes_ -= first.bytes;
}

}  // namespace tarn
