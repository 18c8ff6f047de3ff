#pragma once

#include <atomic>
#include <cstdint>

// What native work the main thread is doing, for a thread that watches over it: the steps of a frame, the
// drain of what other threads queued, a scene's load, the quit. Calls into the script are told apart
// elsewhere.
namespace tarn::MainThread {

namespace detail {
// Written by the main thread only.
inline std::atomic<std::uint64_t> serial = 0;
inline std::atomic<const char*> doing = nullptr;
}  // namespace detail

// Marks a step while it is in scope, and gives the mark around it back at its end. `what` is a literal, such
// as "drawing". Main thread only; two stores each way, so it suits a step of a frame, not a call made per
// item.
class Busy {
public:
    explicit Busy(const char* what) : previous_(detail::doing.load(std::memory_order_relaxed)) { Set(what); }
    ~Busy() { Set(previous_); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    static void Set(const char* what) {
        detail::serial.store(detail::serial.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        detail::doing.store(what, std::memory_order_release);
    }

    const char* previous_;
};

struct Doing {
    std::uint64_t
        serial;  // changes at every mark and at its end, so that a held step is told from a repeated one
    const char* what;  // null outside every mark
};

// Any thread. Right as of a moment ago: a step that has only just begun may still show under the one before.
inline Doing Current() {
    const std::uint64_t serial = detail::serial.load(std::memory_order_acquire);
    return {serial, detail::doing.load(std::memory_order_acquire)};
}

}  // namespace tarn::MainThread
