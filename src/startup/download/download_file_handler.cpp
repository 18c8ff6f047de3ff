/*
 * Takes in the answer to one download and turns the partial file into the finished one. OnHead
 * judges the status and opens the file, ReceiveData appends the chunks and counts them in
 * nowLength, and CompleteContent compares that count with sumLength before the rename. A digest,
 * if kept, is fed after each write. The web build gathers the body in memory and writes it at the
 * end.
 */
#include "startup/download/download_file_handler.h"

#include <fcntl.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "platform/wx_tool.h"
#include "startup/download/partial_file.h"
#include "startup/hot_update/local_files.h"
#include "startup/hot_update/res_hot_update.h"

namespace tarn::DownLoad {
namespace {

constexpr int kWholeFile = 200, kRange = 206, kRangeRefused = 416;

}  // namespace

DownloadFileHandler::DownloadFileHandler(const std::string& saveFilePath, const std::string& fileName)
    : target_(Files::Inside(saveFilePath, fileName)),
      pathName(PartialFileName(target_)),
      nowLength(GetFileLength(pathName)),
      isdown(true) {}

DownloadFileHandler::~DownloadFileHandler() = default;

void DownloadFileHandler::KeepDigest(WorkerPool& pool) {
    digest_.emplace(pool);
}

std::int64_t DownloadFileHandler::GetFileLength(const std::string& path) {
    return ResHotUpdate::IsWebGL ? WXTool::WX_GetFileSize(path) : FileSize(path);
}

float DownloadFileHandler::DownloadProgress() const {
    // Read once, so that the test and the division use the same value while the transfer's thread
    // may change it.
    const std::int64_t sum = sumLength;
    return sum > 0 ? static_cast<float>(static_cast<double>(nowLength) / sum) : 0;
}

void DownloadFileHandler::OnHead(const AnswerHead& head) {
    wasWholeAlready_ = head.status == kRangeRefused && head.wholeLength == nowLength.load();
    accepted_ = wasWholeAlready_ || head.status == kWholeFile || head.status == kRange;
    if (!accepted_) {
        if (head.status < 400) throw Error("Status {} is no answer to a download", head.status);
        // No file has been opened yet, so an error status leaves the partial file as it was.
        return;
    }

    if (head.status == kRange && head.rangeStart != nowLength.load()) {
        throw Error("The server's range does not start at byte {}", nowLength.load());
    }
    // A 200 sends the file from its first byte, so the old bytes must not count. This comes before
    // ReceiveContentLength: with 300 bytes held and 1000 announced, the sum would otherwise be
    // 1300. The 0 also makes the open below truncate.
    if (head.status == kWholeFile) nowLength = 0;
    ReceiveContentLength(head);
    if (isdown && !ResHotUpdate::IsWebGL) {
        file_.emplace(pathName, O_WRONLY | O_CREAT | (nowLength == 0 ? O_TRUNC : O_APPEND));
        if (digest_) digest_->Begin(pathName, nowLength);
    } else {
        // Without a digest, DigestPending is false and nobody waits for one.
        digest_.reset();  // the web build hashes whole files when it has them
    }
    // With nothing left to fetch, no chunk will come to signal the end.
    if (sumLength != 0 && nowLength == sumLength && digest_) digest_->Ended();
}

void DownloadFileHandler::ReceiveContentLength(const AnswerHead& head) {
    if (head.status != kWholeFile && head.wholeLength) {
        sumLength = *head.wholeLength;
    } else if (head.contentLength) {
        // The announced length covers only this answer: 300 bytes held and 700 to come make 1000.
        // The cap keeps the sum from overflowing.
        sumLength = nowLength + std::min(*head.contentLength, INT64_MAX - nowLength);
    }
}

void DownloadFileHandler::ReceiveData(ByteView chunk) {
    if (!isdown) throw Error("A size probe takes no body");
    if (file_) {
        WriteFile(chunk);
    } else {
        Datas.insert(Datas.end(), chunk.begin(), chunk.end());
    }
    nowLength += std::ssize(chunk);
    if (file_ && digest_) {
        digest_->Grew(chunk);
        // Known here, the end lets the last bytes be hashed before the main thread looks.
        if (nowLength == sumLength) digest_->Ended();
    }
}

void DownloadFileHandler::CompleteContent() {
    if (isDone) return;
    // A sumLength of 0 means that no size was announced, so the count cannot be checked.
    if (!accepted_ || (sumLength != 0 && nowLength != sumLength)) {
        throw Error("The download ended at byte {} of {}", nowLength.load(), sumLength.load());
    }
    file_.reset();
    ChangeName();
    // Set after the rename, so a rename that throws does not count as done.
    isDone = true;
    // Needed when no size was announced, as no byte count could then mark the end. Otherwise this
    // may repeat an earlier call.
    if (digest_) digest_->Ended();
}

void DownloadFileHandler::Release() {
    file_.reset();
    if (digest_) digest_->Abandon();
}

void DownloadFileHandler::ChangeName() {
    if (ResHotUpdate::IsWebGL) {
        WXTool::WX_WriteFile(pathName, Datas);
        WXTool::WX_Delete(target_);
        WXTool::WX_Rename(pathName, target_);
    } else if (std::rename(pathName.c_str(), target_.c_str()) != 0) {
        Files::ThrowError(target_, errno);
    }
}

}  // namespace tarn::DownLoad
