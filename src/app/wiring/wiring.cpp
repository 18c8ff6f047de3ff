/*
 * Runs the wiring functions in turn and provides the network members directly, so that the
 * interfaces have their implementations once WireFolders returns.
 */
#include "app/wiring/wiring.h"

#include "app/wiring/diagnostics_wiring.h"
#include "app/wiring/gesture_wiring.h"
#include "app/wiring/platform_wiring.h"
#include "app/wiring/script_wiring.h"
#include "app/wiring/startup_wiring.h"
#include "engine/base/services.h"
#include "net/network_members.h"

namespace tarn {

void WireFolders() {
    WireGestures();
    WireScriptHost();
    WirePlatform();
    WireStartup();
    WireDiagnostics();
    Provide<NetworkSupplier>(std::make_shared<NetworkMembers>());
}

}  // namespace tarn
