#pragma once

#include <functional>

#include "engine/base/services.h"
#include "engine/base/worker_pool.h"

namespace tarn::AsyncHelper {

// Runs the action on the pool and returns at once. Its failure is logged and does not reach the caller.
inline void AsyncHandleData(std::function<void()> action) {
    if (action) Service<WorkerPool>().Run(std::move(action));
}

}  // namespace tarn::AsyncHelper
