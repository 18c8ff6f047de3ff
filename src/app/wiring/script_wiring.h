#pragma once

namespace tarn {

// Gives the registry its script host.
void WireScriptHost();

}  // namespace tarn
