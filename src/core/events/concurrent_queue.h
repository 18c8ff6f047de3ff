/*
 * Guards a deque with one mutex, held only while an item goes in or out, so whoever takes an item
 * handles it unlocked and may enqueue more.
 */
#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace tarn {

// First in, first out, from any thread.
template <class T>
class ConcurrentQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    std::optional<T> TryDequeue() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        std::optional<T> oldest = std::move(items_.front());
        items_.pop_front();
        return oldest;
    }

private:
    std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace tarn
