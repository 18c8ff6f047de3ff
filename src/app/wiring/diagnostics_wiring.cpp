/*
 * Connects the launch to the diagnostic tools: WireDiagnostics provides one object behind the
 * LaunchTools interface, and that object puts a tool's component on whichever host the caller
 * passes.
 */
#include "app/wiring/diagnostics_wiring.h"

#include "engine/base/services.h"
#include "engine/scene/scene_object.h"
#include "startup/launch/launch_tools.h"
#include "tools/diagnostics/bug_log.h"
#include "tools/diagnostics/bug_reporter.h"
#include "tools/diagnostics/frame_rate.h"

namespace tarn {
namespace {

class Diagnostics final : public LaunchTools {
    void AddFrameRateDisplay(SceneObject& host) override { host.AddComponent<FpsTool>(); }
    void AddLogConsole(SceneObject& host) override { host.AddComponent<BugLog>(); }
    void AddErrorReporter(SceneObject& host) override { host.AddComponent<BugReporter>(); }

    void StartErrorReports(const std::string& robotNeed, const std::string& serverUrl) override {
        // Without a reporter in place this does nothing, so a launch that added none may still ask
        // for reports.
        if (const Ref<BugReporter> reporter = BugReporter::Instance())
            reporter->StartReport_Server(robotNeed, serverUrl);
    }
};

}  // namespace

void WireDiagnostics() {
    Provide<LaunchTools>(std::make_shared<Diagnostics>());
}

}  // namespace tarn
