#pragma once

#include <span>
#include <string>

#include "engine/base/date_time.h"

namespace tarn {

// Once `everyDays` have passed since the persisted "LastCacheDay", deletes every file below `folder` but the
// packages that `listed` names. A day that is missing or unreadable becomes today.
void CleanCacheWhenDue(const std::string& folder, std::span<const std::string> listed, int everyDays,
                       DateTime now);

}  // namespace tarn
