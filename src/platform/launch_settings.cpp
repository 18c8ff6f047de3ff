#include "platform/launch_settings.h"

#include "engine/host/stand_in.h"

namespace tarn {

const LaunchSettings& LaunchSettings::Current() {
    return ProvidedOr<LaunchSettings, LaunchSettings>();
}

}  // namespace tarn
