#include "startup/unzip/ungzip.h"

#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/processors.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/base/worker_pool.h"
#include "engine/scene/scene_object.h"
#include "startup/unzip/extraction.h"

namespace tarn {
namespace {

constexpr int kComplete = 10000;
constexpr size_t kMebibyte = 1 << 20, kWorkerBatch = 10 * kMebibyte;

// "[d.]hh:mm:ss.fffffff"
std::string TimeSpanText(double seconds) {
    const int minutes = static_cast<int>(seconds / 60), days = minutes / (24 * 60);
    return fmt::format("{}{:02}:{:02}:{:010.7f}", days > 0 ? fmt::format("{}.", days) : "", minutes / 60 % 24,
                       minutes % 60, seconds - minutes * 60.0);
}

}  // namespace

UNGZIP& UNGZIP::StartUNZIP(UnzipCallback callback, std::string path, std::string unZipDir) {
    auto& extractor = SceneObject::Create("UNGZIP").AddComponent<UNGZIP>();
    extractor.UnZIP(std::move(callback), std::move(path), std::move(unZipDir));
    return extractor;
}

void UNGZIP::UnZIP(UnzipCallback callback, std::string path, std::string unZipDir) {
    if (curUNZIPTYPE != UNZIPTYPE::nostart) throw Error("An extractor handles one archive");
    currentUnzipCallback = std::move(callback);
    if (path.empty()) path = "Assets/StreamingAssets/res.zip";
    if (!Files::Exists(path)) return EndAtOnce("压缩文件不存在！:" + path, 0);
    if (unZipDir.empty()) unZipDir = std::filesystem::absolute(path).remove_filename();

    Log::Info("开始加载:");
    startedAt_ = Time::Real();
    try {
        std::filesystem::create_directories(unZipDir);
        run_ = std::make_shared<Extraction>(path, unZipDir);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return EndAtOnce(failure.what(), 0);
    }

    const auto processorCount = static_cast<size_t>(std::clamp(UsableProcessors(), 1, 8));
    Log::Info("SystemInfo.processorCount = {} allFileCount:{}", processorCount, run_->allFileCount);
    if (run_->allFileCount == 0) return EndAtOnce("", kComplete);

    curUNZIPTYPE = UNZIPTYPE::unziping;
    while (threads.size() < std::min(processorCount, run_->allFileCount)) {
        ++*liveWorkers_;
        // What a worker touches is its own, so that it may outlive this component.
        threads.emplace_back([run = run_, live = liveWorkers_] {
            UpZipSSSS(*run);
            --*live;
        });
    }
}

void UNGZIP::EndAtOnce(const std::string& errorInfo, int progress) {
    Destroy(Owner());
    currentUnzipCallback(errorInfo, progress);
}

// Each worker inflates and writes its own entries, a batch of a little over ten MiB at a time, so that the
// extraction runs on no more threads than it has workers.
void UNGZIP::UpZipSSSS(Extraction& run) {
    Log::Info("开启线程 {}", gettid());
    Extractor extractor(run);
    for (bool more = true; more;) {
        more = extractor.ReadBatch(kWorkerBatch);
        if (extractor.MetOversizedEntry()) return;
        while (extractor.WriteNext()) {
        }
    }
    Log::Info("线程关闭 {}", gettid());
}

Task UNGZIP::MainThreadsUnZIP() {
    const auto run = run_;
    Extractor extractor(Required(run, "The extractor's archive"));
    Log::Info("开启加载 {}", gettid());
    co_await NextFrame();

    double lastWait = Time::Real();
    for (bool more = true; more;) {
        more = extractor.ReadBatch(std::max(OneCacheSizeM, 0) * kMebibyte);
        if (extractor.MetOversizedEntry()) co_return;
        while (extractor.WriteNext()) {
            if (Time::Real() - lastWait <= (more ? 0.2 : 1.0)) continue;
            co_await NextFrame();
            lastWait = Time::Real();
        }
    }
    Log::Info("加载完毕 {}", gettid());
}

void UNGZIP::OnFrame() {
    if (curUNZIPTYPE == UNZIPTYPE::release && isThreadsEnd()) {
        threads.clear();
        Log::Info("线程释放完毕");
        Destroy(Owner());
    }
    if (curUNZIPTYPE != UNZIPTYPE::unziping) return;

    const std::string errorInfo = run_->ErrorInfo();
    if (errorInfo.empty()) currentProgress = run_->Progress();
    if (currentProgress == kComplete) Log::Info("加载消耗时间:{}", TimeSpanText(Time::Real() - startedAt_));
    if (currentProgress == kComplete || !errorInfo.empty()) curUNZIPTYPE = UNZIPTYPE::release;
    currentUnzipCallback(errorInfo, currentProgress);
}

void UNGZIP::OnDestroy() {
    if (run_) run_->Cancel();
    // Joined on the pool, which the run waits for before it ends; here only when the run is ending anyway.
    WorkerPool* pool = FindService<WorkerPool>();
    if (threads.empty() || !pool) return threads.clear();
    pool->Run(
        [ending = std::make_shared<std::vector<std::jthread>>(std::move(threads))] { ending->clear(); });
}

}  // namespace tarn
