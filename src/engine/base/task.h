#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/operation.h"

namespace tarn {

// What a suspended task waits for.
struct Wait {
    bool atEndOfFrame = false;
    double seconds = 0;
    bool unscaled = false;
    std::function<bool()> condition;
};

Wait NextFrame();
// After this frame is drawn; asked for at the end of a frame, it is the end of the next.
Wait EndOfFrame();
// Scaled time, and at least one frame.
Wait Seconds(double seconds);
Wait UnscaledSeconds(double seconds);
// Asks at once and then once per frame.
Wait Until(std::function<bool()> condition);

struct TaskState;

// A resumable task: a coroutine that does nothing until a component starts it or another task awaits it.
// It can `co_await` a Wait, another Task (whose exception it then gets) or a shared pointer to an Operation.
// Take arguments by value, and never write one as a capturing lambda: both would dangle after a wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }

    struct Waiting {
        bool over;
        bool await_ready() const { return over; }
        void await_suspend(Handle) const {}
        void await_resume() const {}
    };

    struct Calling {
        Handle callee;
        bool await_ready() const { return false; }
        void await_suspend(Handle caller) const;
        void await_resume() const;
    };

    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Waiting await_transform(Wait wait);
        Waiting await_transform(std::shared_ptr<const Operation> operation);
        Calling await_transform(Task&& task) { return {task.handle_}; }

        TaskState* state = nullptr;
        Handle caller;
        std::exception_ptr exception;
    };

private:
    friend class TaskScheduler;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Names a started task. It may be empty, and may outlive the task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    // A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<TaskState> state_;
};

}  // namespace tarn
