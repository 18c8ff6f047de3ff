#include "app/wiring/wiring.h"

#include "app/wiring/gesture_probes.h"

namespace tarn {

void WireFolders() {
    ProvideGestureProbes();
}

}  // namespace tarn
