#pragma once

namespace tarn {

// What the core asks of start-up: the log switch and the hot update's answers.
void WireStartup();

}  // namespace tarn
