#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tarn {

// Threads for blocking work, one per processor that the process may use, and at least two. Most callers
// want RunJob (job.h) instead.
// Work should own what it touches; the run joins every worker before any service ends.
class WorkerPool {
public:
    WorkerPool();
    ~WorkerPool() { Join(); }

    // Any thread. An exception from either kind of work is logged.
    void Run(std::function<void()> work);
    void PostToMainThread(std::function<void()> work);

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Drops the work that has not begun and waits for the rest.
    void Join();

private:
    void Work();
    void RunPosted();

    const std::thread::id mainThread_ = std::this_thread::get_id();
    const size_t threadLimit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool closed_ = false;
};

}  // namespace tarn
