#pragma once

namespace tarn {

class Camera;

// These fill the global properties that the shaders' prelude and lighting include declare.
void PublishTime();
void PublishCamera(const Camera& camera);
void PublishLighting();

}  // namespace tarn
