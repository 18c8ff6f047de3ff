#pragma once

namespace tarn {

// The processors that this process may run on (its affinity), at least 1. Any thread.
int UsableProcessors();

}  // namespace tarn
