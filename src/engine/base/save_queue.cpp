#include "engine/base/save_queue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/worker_pool.h"

namespace tarn {

// What the pool's task shares with the queue. The task holds it too, so that a task that the pool starts
// late finds it still there.
struct SaveQueue::Line {
    struct Waiting {
        std::uint64_t number;
        Files::Path path;
        std::shared_ptr<const Bytes> content;
    };

    // With the lock held, and nothing being written: writes the first that waits, without the lock.
    void WriteFirst(std::unique_lock<std::mutex>& lock) {
        Waiting save = std::move(waiting.front());
        waiting.pop_front();
        writing = true;
        const Writer write = writer;
        lock.unlock();
        std::string error;
        try {
            write(save.path, *save.content);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        save.content.reset();
        lock.lock();
        writing = false;
        ended = save.number;
        told.emplace_back(save.number, std::move(error));
        anEnd.notify_all();
    }

    // The pool's task: writes until nothing waits, or until the main thread writes instead.
    static void Serve(const std::shared_ptr<Line>& line) {
        std::unique_lock lock(line->mutex);
        while (!line->writing && !line->waiting.empty()) line->WriteFirst(lock);
        line->served = false;
    }

    // With the lock held.
    bool NeedsServing() const { return !served && !writing && !waiting.empty(); }

    std::mutex mutex;
    std::condition_variable anEnd;
    Writer writer = [](const Files::Path& path, ByteView content) { Files::Save(path, content); };
    std::deque<Waiting> waiting;
    std::vector<std::pair<std::uint64_t, std::string>> told;  // ended, with their errors, not yet told
    std::uint64_t asked = 0, ended = 0;                       // saves are numbered from 1 on
    bool writing = false;
    bool served = false;  // a task of the pool has been asked to write
};

SaveQueue::SaveQueue() : line_(std::make_shared<Line>()) {
    Service<WorkerPool>();
    Service<FrameLoop>().Add(FramePhase::Completions, {this, &SaveQueue::Tell});
}

SaveQueue::~SaveQueue() {
    Finish();
}

std::shared_ptr<FileSave> SaveQueue::Save(Files::Path path, std::shared_ptr<const Bytes> content) {
    std::unique_lock lock(line_->mutex);
    const std::uint64_t number = ++line_->asked;
    line_->waiting.push_back({number, path, std::move(content)});
    const bool serve = line_->NeedsServing();
    line_->served |= serve;
    lock.unlock();
    // Once the pool has been joined, this asks nothing of it, and the main thread writes when it waits.
    if (serve) Service<WorkerPool>().Run([line = line_] { Line::Serve(line); });

    auto save = std::make_shared<FileSave>();
    saving_.emplace(number, save);
    lastOf_.insert_or_assign(std::move(path), number);
    return save;
}

void SaveQueue::Settle(const Files::Path& path) {
    const auto last = lastOf_.find(path);
    if (last != lastOf_.end()) {
        WaitFor(last->second);
    } else {
        Tell();
    }
}

void SaveQueue::Finish() {
    std::unique_lock lock(line_->mutex);
    const std::uint64_t asked = line_->asked;
    lock.unlock();
    WaitFor(asked);
}

void SaveQueue::UseWriter(Writer writer) {
    const std::lock_guard lock(line_->mutex);
    line_->writer = std::move(writer);
}

// Rather than wait for the pool to come round to them, the main thread writes the saves that wait.
void SaveQueue::WaitFor(std::uint64_t number) {
    std::unique_lock lock(line_->mutex);
    while (line_->ended < number) {
        if (line_->writing) {
            line_->anEnd.wait(lock);
        } else {
            line_->WriteFirst(lock);
        }
    }
    const bool serve = line_->NeedsServing();
    line_->served |= serve;
    lock.unlock();
    if (serve) Service<WorkerPool>().Run([line = line_] { Line::Serve(line); });
    Tell();
}

// Once a frame, and after every wait. A callback may ask for more saves, or wait for them; the saves that
// have ended are told of in order all the same, each once.
void SaveQueue::Tell() {
    std::unique_lock lock(line_->mutex);
    for (auto& ended : line_->told) untold_.push_back(std::move(ended));
    line_->told.clear();
    const std::uint64_t ended = line_->ended;
    lock.unlock();
    std::erase_if(lastOf_, [ended](const auto& last) { return last.second <= ended; });
    while (!untold_.empty()) {
        auto [number, error] = std::move(untold_.front());
        untold_.pop_front();
        const auto found = saving_.find(number);
        if (found == saving_.end()) continue;
        const std::shared_ptr<FileSave> save = std::move(found->second);
        saving_.erase(found);
        save->Finish(std::move(error));
    }
}

}  // namespace tarn
