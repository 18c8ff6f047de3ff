#pragma once

#include <string_view>

namespace tarn {

// For a fault that start-up cannot get past and that no retry would mend. It logs the reason as an error and
// shows it in the notice; confirming quits with 1. A headless player, in which nobody would see it, quits
// with 1 at once, and so does one without a notice layer. Only the first reason is shown. Main thread only.
void FailStartup(std::string_view reason);

}  // namespace tarn
