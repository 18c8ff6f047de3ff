#include "startup/hot_update/saving.h"

#include "core/ui/ui_notice.h"
#include "engine/base/log.h"
#include "engine/base/save_queue.h"
#include "platform/wx_tool.h"
#include "startup/hot_update/notices.h"

namespace tarn {

Task SaveUntilDone(std::string path, std::function<std::shared_ptr<FileSave>()> start,
                   std::shared_ptr<FileSave> started) {
    for (;;) {
        std::string error;
        try {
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
    Task before = Finish();
    co_await std::move(before);
    const auto start = [path, content] {
        WXTool::WX_CreateDir(path.substr(0, path.rfind('/')));
        return WXTool::WX_StartWriteFile(path, content);
    };
    std::shared_ptr<FileSave> started;
    try {
        started = start();
    } catch (const std::exception&) {
        // Told of when the last is awaited, and tried again then.
    }
    last_ = Last{std::move(path), start, std::move(started)};
}

Task SavesInTurn::Finish() {
    if (!last_) co_return;
    Last last = std::move(*std::exchange(last_, std::nullopt));
    Task saving = SaveUntilDone(std::move(last.path), std::move(last.start), std::move(last.started));
    co_await std::move(saving);
}

}  // namespace tarn
