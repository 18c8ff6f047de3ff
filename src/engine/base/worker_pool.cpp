/*
 * Runs blocking work on threads that are started on demand, and hands work back through a second
 * list that the frame loop empties in its Completions phase. One mutex guards both lists, but work
 * runs with it released, so it may itself call Run or PostToMainThread.
 */
#include "engine/base/worker_pool.h"

#include "engine/base/frame_loop.h"
#include "engine/base/processors.h"
#include "engine/base/services.h"

namespace tarn {

WorkerPool::WorkerPool() : threadLimit_(std::max(2, UsableProcessors())) {
    Service<FrameLoop>().Add(FramePhase::Completions, {this, &WorkerPool::RunPosted});
}

void WorkerPool::Run(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    if (closed_) return;
    queue_.push_back(std::move(work));
    // Threads are made as they are needed, so a run that never blocks has none.
    if (queue_.size() > idle_ && threads_.size() < threadLimit_) {
        threads_.emplace_back(&WorkerPool::Work, this);
    }
    wake_.notify_one();
}

void WorkerPool::PostToMainThread(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
}

void WorkerPool::Join() {
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    wake_.notify_all();
    // Joined without the mutex, because a waiting worker must take it to see closed_ and return.
    for (std::thread& thread : std::exchange(threads_, {})) thread.join();
    std::exchange(queue_, {});

    std::unique_lock lock(mutex_);
    // Dropped work is destroyed after the unlock, so destructors of captured values may call back
    // into the pool.
    const auto dropped = std::exchange(posted_, {});
    lock.unlock();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return closed_ || !queue_.empty(); });
        --idle_;
        if (closed_) return;

        auto work = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Guarded(work);
        // Frees what the work captured while the mutex is still released.
        work = nullptr;
        lock.lock();
    }
}

void WorkerPool::RunPosted() {
    std::unique_lock lock(mutex_);
    // Work posted by these callbacks lands in the emptied list and waits for the next run.
    const auto posted = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& work : posted) Guarded(work);
}

}  // namespace tarn
