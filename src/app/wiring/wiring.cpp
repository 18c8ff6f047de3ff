#include "app/wiring/wiring.h"

#include "app/wiring/gesture_probes.h"
#include "app/wiring/script_wiring.h"

namespace tarn {

void WireFolders() {
    ProvideGestureProbes();
    WireScriptHost();
}

}  // namespace tarn
