/*
 * Draws the screen on demand into a texture that is kept between calls, and reads it back.
 * DrawScreen updates the cameras' textures, fits the screen's texture to the window, lets the
 * remaining cameras draw into it and lays the overlay on top. CaptureScreen does this before
 * reading, while ReadScreen takes what the last DrawScreen left.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/render/camera.h"
#include "engine/render/draw_sources.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/draw_call.h"
#include "engine/render/material.h"
#include "engine/render/pipeline/render_pipeline.h"
#include "engine/render/pipeline/shader_globals.h"
#include "engine/render/pixel_texture.h"

namespace tarn::Graphics {
namespace {

struct ScreenTexture {
    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>();
    // The texture object exists from the start, so this tells whether it holds a picture yet.
    bool drawn = false;
};

void DrawOverlay(RenderTexture& screen) {
    constexpr float kDepthRange = 1e5f;  // room for what is turned out of the screen's plane
    // One unit is one pixel, counted from the bottom left: on a target of 800 by 600, (400, 300)
    // lands in the middle.
    const Matrix4 pixels =
        glm::ortho(0.0f, screen.Size().x, 0.0f, screen.Size().y, -kDepthRange, kDepthRange);
    PublishTime();
    MakeDraws({.target = screen, .viewProjection = pixels, .isFlat = true},
              Service<DrawSources>().CollectOverlay());
}

}  // namespace

void FullScreenPass(RenderTexture& target, const Material& material, Texture* source) {
    DrawFullScreen({.target = target, .isFlat = true}, material, source);
}

void Copy(Texture& source, RenderTexture& target) {
    // A texture cannot be read while it is drawn into, so a copy onto itself does nothing.
    if (&source != &target) FullScreenPass(target, *Material::Default("Engine/Copy"), &source);
}

RenderTexture& DrawScreen() {
    // Goes first, because what the screen's cameras see may show these textures.
    DrawCameraTextures();
    const std::shared_ptr<RenderTexture>& screen = Service<ScreenTexture>().texture;
    // A screen without size still gets a texture of 1 by 1.
    const RenderTextureSpec spec{std::max(Screen().width, 1), std::max(Screen().height, 1),
                                 TextureFormat::Rgba8, 24};
    if (screen->Spec() != spec) screen->SetSpec(spec);
    screen->Clear(Colors::kBlack);

    const auto pipeline = RenderPipeline::Current();
    for (const Ref<Camera>& camera : Camera::All()) {
        // Cameras with a target texture are the business of DrawCameraTextures.
        if (!camera || camera->targetTexture) continue;
        // A camera that throws costs only its own picture; the others and the overlay are still
        // drawn.
        Guarded([&] { pipeline->RendererFor(camera->rendererIndex).DrawCamera(*camera, screen); });
    }
    DrawOverlay(*screen);
    Service<ScreenTexture>().drawn = true;
    return *screen;
}

std::shared_ptr<PixelTexture> CaptureScreen() {
    DrawScreen();
    return ReadScreen();
}

std::shared_ptr<PixelTexture> ReadScreen() {
    const ScreenTexture& screen = Service<ScreenTexture>();
    if (!screen.drawn) return nullptr;
    auto picture = screen.texture->ReadPixels();
    const std::span<std::uint8_t> bytes = picture->EditData();
    // Alpha is the last of each pixel's four bytes, at 3, 7, 11 and so on.
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return picture;
}

void Finish() {
    OpenDevice();
    glFinish();
}

std::string DeviceName() {
    OpenDevice();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null on an error, and a string cannot be made from that.
    if (!name) throw Error("The graphics device does not give its name");
    return name;
}

long long DrawCallCount() {
    // Unlike its neighbours, this opens no device.
    return Service<Device>().drawCalls;
}

}  // namespace tarn::Graphics
