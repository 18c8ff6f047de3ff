#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarn {
class WebRequest;
}

namespace tarn::DownLoad {

class DownloadFileHandler;

template <class... Args>
using Callback = ActionOf<Args...>;

// Downloads files with resume. What has arrived lives in a partial file beside the target (see
// partial_file.h), which replaces the target once it is whole. Checking the content is up to the caller. A
// transfer that receives nothing for 30 s fails as a lost connection would; the built-in resource
// "Settings/Downloads" may set another time, as {"stallSeconds": 30}.
class DownLoadFile : public Component {
public:
    // Made at its first use and kept across scene loads.
    static DownLoadFile& Instance();

    // Fetches `downPath` into the folder `savePath`, under the address's last segment. At the end of each
    // frame `callback` gets the file's size and a fraction below 1, and at last the fraction 1 exactly once;
    // or `callback_error` is called once. An address that is running, or has failed since the last
    // StopDownLoad, is ignored.
    void DownLoadRes(const std::string& downPath, const std::string& savePath,
                     Callback<float, float> callback, Callback<std::string> callback_error);
    // The MD5 of the file that the last download of `downPath` put in place, hashed as it arrived; it may
    // be taken once, when the fraction 1 is reported. Empty when it is not known or could not be read.
    std::string TakeArrivedMD5(const std::string& downPath);
    // Partial files stay, and nothing writes to them after this returns.
    void StopDownLoad();
    // The size that the server announces, or 0.
    void GetFileSize(const std::string& UrlFilePath, Callback<float> callback);

protected:
    void OnDestroy() override { StopDownLoad(); }

private:
    int StallSeconds();
    Task Watch(std::shared_ptr<WebRequest> request, std::shared_ptr<DownloadFileHandler> handler,
               Callback<float, float> callback, Callback<std::string> callback_error);

    static inline Ref<DownLoadFile> instance;
    std::map<std::string, std::shared_ptr<WebRequest>> downReqMap;
    std::vector<TaskHandle> downTasks;
    std::map<std::string, std::string> arrivedMD5_;
    int stallSeconds_ = 0;  // 0 until the setting has been read
};

}  // namespace tarn::DownLoad
