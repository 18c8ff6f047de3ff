#pragma once

#include <string>

#include "startup/my_tool/language.h"

namespace tarn {

// The ids of the start-up text table that the version check and the hot update show.
enum class StartupText {
    DownloadFailed = 1,
    Opening = 2,
    NetworkError = 3,
    Done = 4,
    ProgressFormat = 5,
    FirstTip = 6,
    Preparing = 18,
};

inline std::string TextOf(StartupText text) {
    return MyTool::GetLanguageByID(static_cast<int>(text));
}

}  // namespace tarn
