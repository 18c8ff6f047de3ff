#pragma once

#include <memory>
#include <vector>

#include "engine/base/task.h"

namespace tarn {

// Resumes tasks whose wait is over, in the order in which they began to wait. Components start their tasks
// through it; see Component::StartTask. Main thread only.
class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();

    // Runs the first step before it returns. An exception that leaves the task is logged.
    // `beforeFirstStep` lets an owner note the handle in time to stop the task during that step.
    TaskHandle Start(Task task, const std::function<void(TaskHandle)>& beforeFirstStep = {});
    void StopAll();

private:
    using Queue = std::vector<std::shared_ptr<TaskState>>;

    void Resume(std::shared_ptr<TaskState> state);
    void ResumeDue(Queue& queue);

    Queue waiting_, waitingForEndOfFrame_;
};

}  // namespace tarn
