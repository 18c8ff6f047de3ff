#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/task.h"

namespace tarn {

// A started task, as the scheduler and the task's own awaits see it.
struct TaskState {
    std::optional<Task> root;  // empty once it has ended
    Task::Handle current;      // the innermost of the tasks that await one another

    Wait wait;
    std::int64_t waitFrame = 0;
    double waitEnd = 0;

    bool executing = false;
    bool calling = false;  // it suspended to run another task, not to wait
    bool stopped = false;

    bool IsDue() const;
    void End();
};

}  // namespace tarn
