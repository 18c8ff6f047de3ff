// 1 GiB as 16 packages, each checked against its MD5 as the hot update does, against one client process
// that keeps one connection and hashes on a second thread while it writes.

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include "app/serve/local_server.h"
#include "comparison.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "frames.h"
#include "startup/download/download_file.h"
#include "startup/files/file_utils.h"
#include "support/noise.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

constexpr int kMebibyte = 1 << 20, kDownloads = 16;

long ResidentBytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The MD5 of what is handed to it, worked out on a thread of its own in blocks of 1 MiB. At most eight
// blocks wait; the one who hands more over waits then.
class HashingThread {
public:
    HashingThread() : thread_([this] { Run(); }) {}
    ~HashingThread() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
    }

    void Add(ByteView bytes) {
        filling_.insert(filling_.end(), bytes.begin(), bytes.end());
        if (filling_.size() >= kBlock) Hand();
    }

    // Once everything handed over is hashed. It starts again afterwards.
    std::string Finish() {
        Hand();
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
        return md5_.Finish();
    }

private:
    static constexpr size_t kBlock = kMebibyte, kWaiting = 8;

    void Hand() {
        if (filling_.empty()) return;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.size() < kWaiting; });
        waiting_.push_back(std::move(filling_));
        filling_ = spare_.empty() ? Bytes() : std::move(spare_.back());
        if (!spare_.empty()) spare_.pop_back();
        filling_.clear();
        changed_.notify_all();
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;
            Bytes block = std::move(waiting_.front());
            waiting_.pop_front();
            busy_ = true;
            lock.unlock();
            md5_.Add(block);
            lock.lock();
            busy_ = false;
            spare_.push_back(std::move(block));
            changed_.notify_all();
        }
    }

    Bytes filling_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Bytes> waiting_;
    std::vector<Bytes> spare_;
    DigestStream md5_;  // used by the thread alone between Hand and Finish
    bool busy_ = false, stopping_ = false;
    std::jthread thread_;
};

// One curl handle, so that one connection serves every file. Each file goes into a partial file beside
// its target and is renamed into place once its MD5 is right, as ours are.
class BareClient {
public:
    BareClient() : curl_(curl_easy_init()) {
        curl_easy_setopt(curl_, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl_, CURLOPT_BUFFERSIZE, 200L << 10);
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &BareClient::OnData);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
    }
    ~BareClient() { curl_easy_cleanup(curl_); }

    void Fetch(const std::string& url, const std::string& target, const std::string& md5) {
        const std::string partial = target + ".temp";
        file_ = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (file_ < 0) throw Error("The reference could not create {}", partial);
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        const CURLcode result = curl_easy_perform(curl_);
        close(file_);
        if (result != CURLE_OK)
            throw Error("The reference could not fetch {}: {}", url, curl_easy_strerror(result));
        if (hashing_.Finish() != md5) throw Error("The reference got the wrong MD5");
        if (std::rename(partial.c_str(), target.c_str()) != 0) throw Error("The reference could not rename");
    }

private:
    static size_t OnData(char* data, size_t, size_t count, void* self) {
        auto& client = *static_cast<BareClient*>(self);
        if (write(client.file_, data, count) != static_cast<ssize_t>(count)) return 0;
        client.hashing_.Add(ByteView(reinterpret_cast<const std::uint8_t*>(data), count));
        return count;
    }

    CURL* curl_;
    int file_ = -1;
    HashingThread hashing_;
};

// Ours starts the next package in the frame end that sees the last one whole and checked.
double MeasureDownload() {
    const TempFolder folder;
    std::vector<std::string> expected;
    const std::string piece = Noise(kMebibyte);
    for (int i = 0; i < kDownloads; ++i) {
        std::ofstream file(folder / fmt::format("big{}.dat", i), std::ios::binary);
        file << Noise(kMebibyte, i + 2);
        for (int rest = 1; rest < 1024 / kDownloads; ++rest) file << piece;
        file.close();
        expected.push_back(FileUtils::FileMD5(folder / fmt::format("big{}.dat", i)));
    }
    const LocalServer server({.contentRoot = folder.Path()});
    const auto url = [&](int i) { return server.Url(fmt::format("/big{}.dat", i)); };
    const auto target = [&](int i) { return folder / fmt::format("got/big{}.dat", i); };

    const auto ours = [&] {
        const long before = ResidentBytes();
        int arrived = 0;
        std::string error;
        std::function<void(int)> fetch = [&](int i) {
            DownLoad::DownLoadFile::Instance().DownLoadRes(
                url(i), folder / "got",
                [&, i](float, float fraction) {
                    if (fraction != 1) return;
                    if (DownLoad::DownLoadFile::Instance().TakeArrivedMD5(url(i)) != expected[i]) {
                        error = "A download has the wrong MD5";
                    } else if (++arrived < kDownloads) {
                        fetch(arrived);
                    }
                },
                [&](std::string text) { error = text; });
        };
        fetch(0);
        PlayAtSixtyUntil([&] {
            if (ResidentBytes() - before >= 32 * kMebibyte) error = "The download took 32 MiB or more";
            if (!error.empty()) throw Error(error);
            return arrived == kDownloads;
        });
        for (int i = 0; i < kDownloads; ++i) std::filesystem::remove(target(i));
    };
    BareClient client;
    const auto reference = [&] {
        for (int i = 0; i < kDownloads; ++i) client.Fetch(url(i), target(i), expected[i]);
        for (int i = 0; i < kDownloads; ++i) std::filesystem::remove(target(i));
    };
    std::filesystem::create_directories(folder / "got");
    return TimeRatio(ours, reference, 3);
}

const Comparison kDownload("download", 1.1, MeasureDownload);

}  // namespace
}  // namespace tarn
