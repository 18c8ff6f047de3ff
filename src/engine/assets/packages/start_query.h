#pragma once

#include "engine/assets/asset_packages.h"
#include "engine/base/services.h"
#include "engine/base/task_scheduler.h"

namespace tarn {

namespace detail {

template <class T>
Task RunQuery(std::shared_ptr<PackageQuery<T>> query, Task work) {
    co_await NextFrame();
    std::string error;
    try {
        co_await std::move(work);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    query->Finish(error);
}

}  // namespace detail

// Runs the task `work(answer, args...)` from the next frame on, as an operation that fails when it throws.
template <class T, class... Params, class... Args>
std::shared_ptr<PackageQuery<T>> StartQuery(Task (*work)(T&, Params...), Args&&... args) {
    auto query = std::make_shared<PackageQuery<T>>();
    Service<TaskScheduler>().Start(detail::RunQuery(query, work(query->answer, std::forward<Args>(args)...)));
    return query;
}

// The answer of an operation that has none.
struct NoAnswer {};

}  // namespace tarn
