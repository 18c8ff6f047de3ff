#include "startup/launch/startup_failure.h"

#include "engine/base/application.h"
#include "engine/base/log.h"

namespace tarn {

void FailStartup(std::string_view reason) {
    Log::Error("The game cannot start: {}", reason);
    if (App().isHeadless) App().Quit(1);
}

}  // namespace tarn
