// The hot update's copies and downloads, one file at a time.

#include "core/log/logger.h"
#include "engine/base/digest.h"
#include "engine/base/job.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/web/web_request.h"
#include "platform/wx_tool.h"
#include "startup/download/download_file.h"
#include "startup/download/partial_file.h"
#include "startup/files/file_utils.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/notices.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/hot_update/saving.h"

namespace tarn {

// How a download has gone so far.
struct TransferOutcome {
    bool whole = false;
    std::string error;
    std::string md5;  // as the downloader hashed it; empty when it could not
};

namespace {

using DownLoad::DownLoadFile;
using DownLoad::PartialFileName;

// A shipped package and its MD5, both taken as it is read.
class ShippedCopy final : public WebReceiver {
public:
    void OnHead(const AnswerHead& head) override {
        if (head.contentLength) content.reserve(std::min<std::int64_t>(*head.contentLength, kLargestReserve));
    }
    void OnData(ByteView chunk) override {
        content.insert(content.end(), chunk.begin(), chunk.end());
        md5.Add(chunk);
    }

    Bytes content;
    DigestStream md5;

private:
    static constexpr std::int64_t kLargestReserve = 256 << 20;
};

auto StartHashing(const std::string& path) {
    return RunJob([path] { return FileUtils::FileMD5(path); });
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

Task Discard(std::string path) {
    return WriteUntilDone(path, [path] { WXTool::WX_Delete(path); });
}

// The bytes that a partial file holds. One that is too long to be a part is of no use.
std::int64_t UsableBytes(const std::string& target, const AssetInfo& entry) {
    const std::int64_t present = FileSize(PartialFileName(target));
    return present < entry.size ? present : 0;
}

}  // namespace

// Each file is checked, and the next one started, in the frame end in which the last one is seen to be
// whole, so that a file that arrives within a frame costs that frame alone.
Task ResHotUpdate::CopyPackages(PackagePlan& plan) {
    panel_.ShowBar(!isCheck);
    panel_.SetDescription(TextOf(StartupText::Preparing));
    double total = 0;
    for (const AssetInfo& entry : plan.copies) total += entry.size;
    progress_.Begin(total, 0, Time::UnscaledNow());
    Logger::Log(LogColor::red, fmt::format("复制=0M / {:.2f}M", ToMiB(total)));
    const double started = Time::Real();

    // The copies are written while the next are read.
    SavesInTurn storing;
    for (const AssetInfo& entry : plan.copies) {
        const auto shipped = std::make_shared<ShippedCopy>();
        const auto request = WebRequest::Get(LocalStreamingAssetsPath() + "/AssetBundles/" + entry.name);
        request->SetReceiver(shipped);
        request->Send();
        do {
            co_await EndOfFrame();
            panel_.SetFraction(progress_.Fraction(request->Progress() * entry.size));
        } while (!request->Poll());
        progress_.alreadyDownloadSize += entry.size;

        const auto content = std::make_shared<const Bytes>(std::move(shipped->content));
        if (request->Succeeded() && shipped->md5.Finish() == entry.md5) {
            Task asking = storing.Add(Dir_AB() + "/" + entry.name, content);
            co_await std::move(asking);
        } else {
            const std::string fault = request->Succeeded() ? "wrong MD5" : request->ErrorText();
            Log::Error("The shipped {} is unusable ({}) and will be downloaded", entry.name, fault);
            persisted_.SetPresent(entry.name, 0);
            plan.downloads.push_back(entry);
        }
    }
    Task stored = storing.Finish();
    co_await std::move(stored);
    Logger::Log(LogColor::red, fmt::format("AB包复制结束 时间={:.0f}", (Time::Real() - started) * 1000));
}

Task ResHotUpdate::DownloadAll(AssetList packages) {
    panel_.ShowBar(!isCheck);
    double remaining = 0;
    for (const AssetInfo& entry : packages) {
        const std::int64_t present = persisted_.Present(entry.name);
        remaining += present < entry.size ? entry.size - present : entry.size;
    }
    for (const AssetInfo& entry : needDownloadList_videoInfo) {
        remaining += entry.size - UsableBytes(Dir_video() + "/" + entry.name, entry);
    }
    progress_.Begin(remaining, WXTool::Prefs_Get_Float(lastTotalSize), Time::UnscaledNow());
    WXTool::Prefs_Set_Float(lastTotalSize, static_cast<float>(progress_.totalSize));
    Logger::Log(LogColor::red,
                fmt::format("下载={:.2f}M + {:.2f}M = {:.2f}M", ToMiB(progress_.alreadyDownloadSize),
                            ToMiB(remaining), ToMiB(progress_.totalSize)));

    for (const AssetInfo& entry : packages) co_await Download_AB(entry);
    for (const AssetInfo& entry : needDownloadList_videoInfo) co_await Download_Video(entry);
}

Task ResHotUpdate::Download_AB(AssetInfo entry) {
    return Download(std::move(entry), FileKind::Package);
}

Task ResHotUpdate::Download_Video(AssetInfo entry) {
    return Download(std::move(entry), FileKind::Video);
}

Task ResHotUpdate::Download(AssetInfo entry, FileKind kind) {
    const bool isPackage = kind == FileKind::Package;
    const std::string target = (isPackage ? Dir_AB() : Dir_video()) + "/" + entry.name;
    const std::string partial = PartialFileName(target);
    downloadStatus = DownloadStatus::Start;
    if (FileSize(partial) > UsableBytes(target, entry)) co_await Discard(partial);

    // A resumed file may have begun as another edition of itself, so one that fails its check is fetched
    // once more from nothing before the player hears of it.
    bool mayStartOver = true;
    for (;;) {
        const double present = UsableBytes(target, entry);
        progress_.BeginFile(present > 0 ? present / entry.size : 0);
        const auto outcome = std::make_shared<TransferOutcome>();
        StartTransfer(entry, kind, outcome);
        // Polled after the downloader's own look at the end of the frame, which it began first.
        while (!outcome->whole && outcome->error.empty()) co_await EndOfFrame();

        if (outcome->error.empty()) {
            std::string md5 = std::move(outcome->md5);
            if (md5.empty()) {
                const auto digest = StartHashing(target);
                co_await digest;
                md5 = digest->Result();
            }
            if (md5 == entry.md5) {
                // The compare of the next start would take it for a damaged file.
                if (const std::int64_t size = FileSize(target); size != entry.size) {
                    Log::Warning(
                        "{} has the listed MD5 and {} bytes, but its list gives {}, so it will be "
                        "fetched again at every start",
                        entry.name, size, entry.size);
                }
                break;
            }
            if (present > 0 && std::exchange(mayStartOver, false)) {
                Log::Warning("{} does not match after a resume, and is fetched again from the start",
                             entry.name);
            } else {
                Log::Error((isPackage ? "本地文件异常_Download=" : "本地文件异常_video=") + entry.name);
                co_await AwaitNotice(StartupText::DownloadFailed);
            }
            co_await Discard(target);
        } else {
            Log::Error("下载失败={}={}", entry.name, outcome->error);
            // For a full disk the downloader has deleted the partial file already, and the run ends here.
            if (isPackage && Contains(outcome->error, "Disk full. Path"))
                persisted_.SetPresent(entry.name, 0);
            co_await AwaitFileNotice(outcome->error);
            DownLoadFile::Instance().StopDownLoad();
            co_await Discard(partial);
        }
        // The next attempt starts from nothing, so the bar gives this one's bytes back.
        if (isPackage) persisted_.SetPresent(entry.name, 0);
        UpdateProgressUI(entry.size, 0, false);
    }
    if (isPackage) persisted_.resDic_persistent[entry.name] = entry;
    downloadStatus = DownloadStatus::Succeeded;
}

void ResHotUpdate::StartTransfer(const AssetInfo& entry, FileKind kind,
                                 std::shared_ptr<TransferOutcome> outcome) {
    const bool isPackage = kind == FileKind::Package;
    const std::string url = (isPackage ? url_file : url_video) + entry.name;
    const auto onProgress = [this, entry, isPackage, url, outcome](float size, float fraction) {
        outcome->whole = fraction == 1;
        if (outcome->whole) outcome->md5 = DownLoadFile::Instance().TakeArrivedMD5(url);
        // Until the server has named a size, a report says nothing about the bytes that are here already.
        const double reached = size > 0 || outcome->whole ? fraction : progress_.downloadPercent;
        if (isPackage) persisted_.SetPresent(entry.name, std::llround(entry.size * reached));
        UpdateProgressUI(entry.size, reached, false);
    };
    try {
        DownLoadFile::Instance().DownLoadRes(
            url, FolderOf((isPackage ? Dir_AB() : Dir_video()) + "/" + entry.name), {this, onProgress},
            [outcome](std::string text) { outcome->error = text; });
    } catch (const std::exception& failure) {
        outcome->error = failure.what();
    }
}

}  // namespace tarn
