#include "startup/unzip/download_and_unzip.h"

#include <random>

#include "engine/base/files.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "startup/files/file_utils.h"
#include "startup/files/path_tools.h"
#include "startup/unzip/ungzip.h"

namespace tarn::hdq::down {
namespace {

constexpr int kComplete = 10000;

// No cache on the way has seen this address.
std::string WithRandomQuery(const std::string& url) {
    return fmt::format("{}?{}", url, static_cast<std::int32_t>(std::random_device()()));
}

}  // namespace

CoroutineTools& CoroutineTools::Instance() {
    if (!_i) {
        SceneObject& object = SceneObject::Create("CoroutineTools");
        object.KeepAcrossLoads();
        _i = object.AddComponent<CoroutineTools>();
    }
    return *_i;
}

DownLoadAndUnZip::DownLoadAndUnZip(DownLoadConfig config, Callback onReport)
    : callback(std::move(onReport)),
      dlc(std::move(config)),
      filename(PathTools::GetFileNameForPath(dlc.downLoadPath)),
      zipPath(PathWith(_ZIP)) {
    CoroutineTools::Instance().StartTask(Begin());
}

std::string DownLoadAndUnZip::PathWith(const char* extension) const {
    return Files::Inside(PathTools::persistentDataPath(), filename + extension);
}

Task DownLoadAndUnZip::Fetch(DownLoadAndUnZip job) {
    while (!job.zipPath.empty()) {
        if (Files::Exists(job.PathWith(_END))) co_return job.callback(DownStatic::end, "", 1);
        if (Files::Exists(job.zipPath)) {
            const auto size = std::filesystem::file_size(job.zipPath);
            if (std::to_string(size) == job.dlc.downLoadSize) co_return job.Extract();
            std::filesystem::remove(job.zipPath);
        }

        const auto www = WebRequest::Get(WithRandomQuery(job.dlc.downLoadPath))->Send();
        Log::Info(www->Url());
        while (!www->IsDone()) {
            job.callback(DownStatic::downloading, "", static_cast<int>(www->Progress() * kComplete));
            co_await Seconds(0.5);
        }

        if (www->Succeeded() && std::to_string(www->Body().size()) == job.dlc.downLoadSize) {
            if (!SaveToFile(*www, job.zipPath)) {
                job.callback(DownStatic::error, "保存压缩包失败！", 0);
                co_return Log::Info("保存压缩包失败！");
            }
            job.callback(DownStatic::downloading, "", kComplete);
            co_await NextFrame();
            co_return job.Extract();
        }
        job.callback(DownStatic::error, "下载出错 5秒后重新下载", 0);
        Log::Info("压缩包下载出错 5秒后重新下载！");
        co_await Seconds(5);
    }
}

bool DownLoadAndUnZip::SaveToFile(WebRequest& www, const std::string& filePath) {
    const bool saved = FileUtils::SaveWWWToFile(www, filePath);
    if (saved) www.TakeBody();
    return saved;
}

void DownLoadAndUnZip::Extract() const {
    UNGZIP::StartUNZIP(
        [job = *this](const std::string& error, int progress) { job.UnZIPCallback(error, progress); },
        zipPath, PathTools::persistentDataPath() + "/");
}

void DownLoadAndUnZip::UnZIPCallback(const std::string& errorInfo, int progress) const {
    callback(errorInfo.empty() ? DownStatic::unziping : DownStatic::error, errorInfo, progress);
    if (errorInfo.empty() && progress == kComplete) CoroutineTools::Instance().StartTask(DeleteZIP());
}

Task DownLoadAndUnZip::Close(DownLoadAndUnZip job) {
    co_await NextFrame();
    Files::Save(job.PathWith(_END), "\x01");
    co_await NextFrame();
    job.callback(DownStatic::end, "", kComplete);
    co_await NextFrame();
    std::filesystem::remove(job.zipPath);
}

}  // namespace tarn::hdq::down
