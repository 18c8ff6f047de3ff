#pragma once

namespace tarn {

// Lets the launch install the frame-rate display, the log console and the error reporter.
void WireDiagnostics();

}  // namespace tarn
