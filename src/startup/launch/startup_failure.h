#pragma once

#include <string_view>

namespace tarn {

// For a fault that start-up cannot get past and that no retry would mend. It logs the reason as an error,
// and a headless player, in which nobody would see it, exits with 1.
void FailStartup(std::string_view reason);

}  // namespace tarn
