/*
 * Counts the bits of the kernel's affinity mask.
 */
#include "engine/base/processors.h"

#include <algorithm>
#include <thread>

#include <sched.h>

namespace tarn {

int UsableProcessors() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
    // Reached when the mask cannot be read; hardware_concurrency may be 0 when unknown.
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

}  // namespace tarn
