/*
 * Registers the diagnostics components with the type registry under their names, along with the
 * members that can be reached through it.
 */
#include "tools/diagnostics/types.h"

#include "engine/reflect/describe.h"
#include "tools/diagnostics/bug_log.h"
#include "tools/diagnostics/bug_reporter.h"
#include "tools/diagnostics/diagnostics_demos.h"
#include "tools/diagnostics/frame_rate.h"

namespace tarn {

void DescribeDiagnosticsTypes(TypeRegistry& types) {
    // The switch is atomic, as logging threads read it, so it is described through a getter and a
    // setter that pass a plain bool. The console's settings below are ordinary members and are
    // described directly.
    types.Describe<BugReporter, Component>("BugReporter")
        .StaticProperty("Instance", &BugReporter::Instance, kBound)
        .Property(
            "isNeedReport", [](BugReporter& reporter) { return reporter.isNeedReport.load(); },
            [](BugReporter& reporter, bool on) { reporter.isNeedReport = on; }, kBound);
    types.Describe<BugLog, Component>("BugLog")
        .Field("m_IsVisible", &BugLog::m_IsVisible)
        .Field("isAutoOpen", &BugLog::isAutoOpen)
        .Field("fontSize", &BugLog::fontSize)
        .Field("maxCount", &BugLog::maxCount);
    types.Describe<FpsTool, Component>("FpsTool");
    types.Describe<FPSDisplay, Component>("FPSDisplay");

    // The sample-scene components have no settings, so only their names are registered.
    types.Describe<LogKeys, Component>("LogKeys");
    types.Describe<ReportKeys, Component>("ReportKeys");
    types.Describe<FrameRateKeys, Component>("FrameRateKeys");
}

}  // namespace tarn
