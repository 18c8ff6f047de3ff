#include "startup/download/download_file.h"

#include <filesystem>

#include "core/ui/ui_notice.h"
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
    request->SetReceiver(handler);
    request->SetHeader("Range", fmt::format("bytes={}-", handler->NowLength()));
    downReqMap[downPath] = request->Send();
    downTasks.push_back(StartTask(Watch(request, handler, std::move(callback), std::move(callback_error))));
}

Task DownLoadFile::Watch(std::shared_ptr<WebRequest> request, std::shared_ptr<DownloadFileHandler> handler,
                         Callback<float, float> callback, Callback<std::string> callback_error) {
    co_await EndOfFrame();
    while (!request->IsDone()) {
        const float fraction = handler->DownloadProgress();
        if (fraction < 1) callback(static_cast<float>(handler->SumLength()), fraction);
        co_await EndOfFrame();
    }

    const std::string error = Conclude(*request, *handler);
    if (error.empty()) {
        downReqMap.erase(request->Url());
        callback(static_cast<float>(handler->SumLength()), 1);
    } else {
        callback_error(error);
        // Second, so that it replaces whatever notice the caller shows: a retry cannot help a full disk.
        UINotice::ShowNotice_DiskFull(error, handler->PartialPath());
    }
}

void DownLoadFile::StopDownLoad() {
    for (const TaskHandle& task : std::exchange(downTasks, {})) task.Stop();
    for (const auto& [url, request] : std::exchange(downReqMap, {})) request->Abort();
}

void DownLoadFile::GetFileSize(const std::string& UrlFilePath, Callback<float> callback) {
    StartTask(ProbeSize(UrlFilePath, std::move(callback)));
}

}  // namespace tarn::DownLoad
