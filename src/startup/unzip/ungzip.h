#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/component.h"

namespace tarn {

class Extraction;

// Extracts one zip archive with a thread for each processor that the process may use, up to eight, and then
// removes its own object. Destroying it earlier stops the run without a further report: no worker takes
// another entry, each ends once it has written the entries that it has read whole, and the frame does not
// wait for that.
class UNGZIP final : public Component {
public:
    enum class UNZIPTYPE { nostart, unziping, unziped, error, release };
    // (errorInfo, progress), once a frame. The last call has an error text or the progress 10000, never both.
    using UnzipCallback = ActionOf<std::string, int>;

    // On a new object. An empty `unZipDir` stands for the archive's own folder.
    static UNGZIP& StartUNZIP(UnzipCallback callback, std::string path, std::string unZipDir);
    void UnZIP(UnzipCallback callback, std::string path, std::string unZipDir);

    bool isThreadsEnd() const { return *liveWorkers_ == 0; }
    // A worker of the current run as a task on the main thread, in batches of OneCacheSizeM MiB.
    Task MainThreadsUnZIP();
    int OneCacheSizeM = 1;

protected:
    void OnDestroy() override;

private:
    void OnFrame() override;
    void EndAtOnce(const std::string& errorInfo, int progress);
    static void UpZipSSSS(Extraction& run);

    UnzipCallback currentUnzipCallback;
    UNZIPTYPE curUNZIPTYPE = UNZIPTYPE::nostart;
    int currentProgress = 0;
    double startedAt_ = 0;
    std::shared_ptr<Extraction> run_;
    std::shared_ptr<std::atomic<int>> liveWorkers_ = std::make_shared<std::atomic<int>>(0);
    std::vector<std::jthread> threads;
};

}  // namespace tarn
