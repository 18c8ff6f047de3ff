#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/base/open_file.h"
#include "engine/web/web_receiver.h"

namespace tarn::DownLoad {

// Appends an answer to a download's partial file as it arrives, on the transfer's thread. The lengths may be
// read meanwhile; the rest is for the main thread once the request has ended.
class DownloadFileHandler final : public WebReceiver {
public:
    // A size probe, which refuses the body.
    DownloadFileHandler() = default;
    // Goes on from what the partial file of `fileName` holds.
    DownloadFileHandler(const std::string& saveFilePath, const std::string& fileName);

    void OnHead(const AnswerHead& head) override;
    void OnData(ByteView chunk) override { ReceiveData(chunk); }

    // The size of the whole file; 0 until the server has told it.
    std::int64_t SumLength() const { return sumLength; }
    std::int64_t NowLength() const { return nowLength; }
    float DownloadProgress() const;
    const std::string& PartialPath() const { return pathName; }

    // The server refused the range because the partial file is the whole file already.
    bool WasWholeAlready() const { return wasWholeAlready_; }
    // Puts the partial file in the target's place, once. Throws when it is shorter or longer than announced.
    void CompleteContent();
    bool IsDone() const { return isDone; }
    // Kept only in the web build, which can write nothing but whole files.
    const Bytes& DownloadDatas() const { return Datas; }

    // 0 for a missing file.
    static std::int64_t GetFileLength(const std::string& path);

private:
    void ReceiveContentLength(const AnswerHead& head);
    void ReceiveData(ByteView chunk);
    void WriteFile(ByteView data) { file_->Write(data); }
    void ChangeName();

    std::string target_, pathName;
    std::atomic<std::int64_t> sumLength = 0, nowLength = 0;
    std::optional<OpenFile> file_;  // the partial file, from the answer's head on
    Bytes Datas;
    bool isdown = false, isDone = false, accepted_ = false, wasWholeAlready_ = false;
};

}  // namespace tarn::DownLoad
