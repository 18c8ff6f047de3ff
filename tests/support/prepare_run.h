#pragma once

#include "support/temp_folder.h"

namespace tarn {

// Describes every type for a new, headless run whose folders are "app" and "data" below `folder`.
void PrepareRun(const TempFolder& folder);

}  // namespace tarn
