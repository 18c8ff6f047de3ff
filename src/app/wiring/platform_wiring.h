#pragma once

namespace tarn {

// The launch's settings for the platform bridge, and the SDK's component and the start-up texts for the core.
void WirePlatform();

}  // namespace tarn
