#include "startup/download/download_file.h"

#include <climits>
#include <filesystem>

#include "core/ui/ui_notice.h"
#include "engine/assets/asset.h"
#include "engine/assets/builtin_resources.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/base/worker_pool.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/web/web_request.h"
#include "startup/download/download_file_handler.h"

namespace tarn::DownLoad {
namespace {

// Puts the file of a request that has ended in its place. Gives the error's text when that cannot be.
std::string Conclude(const WebRequest& request, DownloadFileHandler& handler) {
    if (!request.Succeeded() && !(request.IsHttpError() && handler.WasWholeAlready())) {
        return request.ErrorText();
    }
    try {
        handler.CompleteContent();
        return {};
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

Task ProbeSize(std::string url, Callback<float> callback) {
    const auto probe = std::make_shared<DownloadFileHandler>();
    const auto request = WebRequest::Get(url);
    request->SetReceiver(probe);
    request->Send();
    co_await request;
    callback(static_cast<float>(probe->SumLength()));
}

}  // namespace

DownLoadFile& DownLoadFile::Instance() {
    if (!instance) {
        SceneObject& object = SceneObject::Create("DownLoadResource");
        object.KeepAcrossLoads();
        instance = object.AddComponent<DownLoadFile>();
    }
    return *instance;
}

void DownLoadFile::DownLoadRes(const std::string& downPath, const std::string& savePath,
                               Callback<float, float> callback, Callback<std::string> callback_error) {
    std::error_code ignored;  // a folder that cannot be made fails the first write
    std::filesystem::create_directories(savePath, ignored);
    if (downReqMap.contains(downPath)) return;

    const auto handler =
        std::make_shared<DownloadFileHandler>(savePath, downPath.substr(downPath.rfind('/') + 1));
    const auto request = WebRequest::Get(downPath);
    handler->KeepDigest(Service<WorkerPool>());
    request->SetReceiver(handler);
    request->SetHeader("Range", fmt::format("bytes={}-", handler->NowLength()));
    request->SetStallLimit(StallSeconds());
    arrivedMD5_.erase(downPath);
    downReqMap[downPath] = request->Send();
    downTasks.push_back(StartTask(Watch(request, handler, std::move(callback), std::move(callback_error))));
}

int DownLoadFile::StallSeconds() {
    if (stallSeconds_ > 0) return stallSeconds_;
    constexpr char kSettings[] = "Settings/Downloads";
    std::int64_t seconds = 30;
    if (const auto settings = BuiltinResources::Get<TextAsset>(kSettings)) {
        try {
            seconds = Json::Parse(settings->Text()).LongOr("stallSeconds", seconds);
        } catch (const Error& error) {
            throw Error("{}: {}", kSettings, error.what());
        }
        if (seconds < 1 || seconds > INT_MAX) {
            throw Error("{}: \"stallSeconds\" is {}, which is no number of seconds to wait", kSettings,
                        seconds);
        }
    }
    return stallSeconds_ = static_cast<int>(seconds);
}

Task DownLoadFile::Watch(std::shared_ptr<WebRequest> request, std::shared_ptr<DownloadFileHandler> handler,
                         Callback<float, float> callback, Callback<std::string> callback_error) {
    // The end is seen in the frame end in which the transfer is over, and the digest is known by then but
    // for the last bytes of a large file.
    std::string error;
    for (;;) {
        co_await EndOfFrame();
        if (request->Poll()) {
            error = Conclude(*request, *handler);
            if (!error.empty() || !handler->DigestPending()) break;
        }
        const float fraction = handler->DownloadProgress();
        if (fraction < 1) callback(static_cast<float>(handler->SumLength()), fraction);
    }

    if (error.empty()) {
        downReqMap.erase(request->Url());
        arrivedMD5_[request->Url()] = handler->Digest();
        callback(static_cast<float>(handler->SumLength()), 1);
        co_return;
    }
    // The space that a full disk lacks comes back at once; the notice below deletes the file in any case.
    handler->Release();
    const bool diskFull = Contains(error, "Disk full. Path");
    std::error_code ignored;  // one that cannot be deleted now is tried again on confirmation
    if (diskFull) std::filesystem::remove(handler->PartialPath(), ignored);
    callback_error(error);
    // Second, so that it replaces whatever notice the caller shows: a retry cannot help a full disk.
    UINotice::ShowNotice_DiskFull(error, handler->PartialPath());
}

std::string DownLoadFile::TakeArrivedMD5(const std::string& downPath) {
    const auto found = arrivedMD5_.find(downPath);
    if (found == arrivedMD5_.end()) return {};
    return std::move(arrivedMD5_.extract(found).mapped());
}

void DownLoadFile::StopDownLoad() {
    for (const TaskHandle& task : std::exchange(downTasks, {})) task.Stop();
    for (const auto& [url, request] : std::exchange(downReqMap, {})) request->Abort();
    arrivedMD5_.clear();
}

void DownLoadFile::GetFileSize(const std::string& UrlFilePath, Callback<float> callback) {
    StartTask(ProbeSize(UrlFilePath, std::move(callback)));
}

}  // namespace tarn::DownLoad
