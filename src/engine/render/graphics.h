#pragma once

#include <memory>
#include <string>

namespace tarn {

class Material;
class PixelTexture;
class RenderTexture;
class Texture;

// Drawing on demand. Each call opens the graphics device if need be: the window's, or one without a display.
// Main thread only.
namespace Graphics {

// A full-screen pass of the material over `target`, with `source`, if any, as its "_MainTex".
void FullScreenPass(RenderTexture& target, const Material& material, Texture* source = nullptr);
// Stretches one texture over another.
void Copy(Texture& source, RenderTexture& target);

// Brings the textures that cameras draw into up to this frame. With a window that happens in every frame;
// without one it waits until the screen is drawn or pixels are read.
void DrawCameraTextures();
// Draws every camera and the overlay, as things stand now, into the screen's texture.
RenderTexture& DrawScreen();
// The same, read back and opaque.
std::shared_ptr<PixelTexture> CaptureScreen();
// The screen's texture as it was last drawn, which a window has presented, read back and opaque. Null when
// it has not been drawn.
std::shared_ptr<PixelTexture> ReadScreen();

// Returns once the device has done all that it was given.
void Finish();
std::string DeviceName();
// Since the run began, full-screen passes included.
long long DrawCallCount();

}  // namespace Graphics
}  // namespace tarn
