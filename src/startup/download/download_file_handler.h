#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/base/open_file.h"
#include "engine/web/web_receiver.h"
#include "startup/download/growing_file_digest.h"

namespace tarn::DownLoad {

// Appends an answer to a download's partial file as it arrives, on the transfer's thread. The lengths may be
// read meanwhile; the rest is for the main thread once the request has ended.
class DownloadFileHandler final : public WebReceiver {
public:
    // A size probe, which refuses the body.
    DownloadFileHandler() = default;
    // Goes on from what the partial file of `fileName` holds.
    DownloadFileHandler(const std::string& saveFilePath, const std::string& fileName);
    ~DownloadFileHandler() override;

    // Before the request is sent: hashes the file on `pool` as it grows, the bytes already there first.
    void KeepDigest(WorkerPool& pool);

    void OnHead(const AnswerHead& head) override;
    void OnData(ByteView chunk) override { ReceiveData(chunk); }
    // The transfer holds back while the digest is behind.
    bool HasRoom() const override { return !digest_ || digest_->HasRoom(); }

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
    // After CompleteContent, with KeepDigest: whether the MD5 of the whole file is still being worked out,
    // and then what it is. Empty when it could not be read, or is not kept.
    bool DigestPending() const { return digest_ && !digest_->IsKnown(); }
    std::string Digest() const { return digest_ ? digest_->Result() : std::string(); }
    // After a failure: closes the partial file, so that it holds nothing of the disk once it is deleted.
    void Release();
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
    std::optional<GrowingFileDigest> digest_;
    Bytes Datas;
    bool isdown = false, isDone = false, accepted_ = false, wasWholeAlready_ = false;
};

}  // namespace tarn::DownLoad
