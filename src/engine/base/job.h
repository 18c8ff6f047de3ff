#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/base/operation.h"
#include "engine/base/services.h"
#include "engine/base/worker_pool.h"

namespace tarn {

// A result being worked out on the pool. It ends on the main thread.
template <class T>
class Job final : public Operation {
public:
    // Throws the work's error when it failed.
    T& Result() {
        if (!Succeeded()) throw Error(IsDone() ? ErrorText() : "The job has not ended");
        return *result_;
    }

    template <class Work>
    void Start(Work work) {
        WorkerPool& pool = Service<WorkerPool>();
        pool.Run([&pool, job = Shared<Job>(), work = std::move(work)]() mutable {
            std::string error;
            try {
                job->result_.emplace(work());
            } catch (const std::exception& failure) {
                error = failure.what();
            }
            pool.PostToMainThread([job = std::move(job), error] { job->Finish(error); });
        });
    }

private:
    std::optional<T> result_;
};

// auto job = RunJob([path] { return Md5OfFile(path); });  co_await job;  job->Result();
template <class Work>
auto RunJob(Work work) {
    auto job = std::make_shared<Job<std::invoke_result_t<Work&>>>();
    job->Start(std::move(work));
    return job;
}

}  // namespace tarn
