/*
 * Turns a confirmed notice into a wait that a task can await, and builds on it the retry loop for
 * writes: log the failure, show it, wait, try again.
 */
#include "startup/hot_update/notices.h"

#include "core/ui/ui_notice.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

Wait ShowAndWait(StartupText text) {
    // Shared, since the callback and the condition both outlive this call.
    const auto confirmed = std::make_shared<bool>(false);
    UINotice::ShowNotice(TextOf(text), [confirmed] { *confirmed = true; });
    return Until([confirmed] { return *confirmed; });
}

}  // namespace

Task AwaitNotice(StartupText text) {
    const Wait confirmation = ShowAndWait(text);
    co_await confirmation;
}

Task AwaitFileNotice(std::string error) {
    while (Contains(error, "Disk full. Path")) co_await NextFrame();
    co_await AwaitNotice(StartupText::DownloadFailed);
}

Task WriteUntilDone(std::string path, std::function<void()> write) {
    for (;;) {
        // Declared outside the try, since a handler may not contain co_await.
        std::string error;
        try {
            write();
            co_return;
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        Log::Error(error);
        UINotice::ShowNotice_DiskFull(error, path);
        co_await AwaitFileNotice(error);
    }
}

}  // namespace tarn
