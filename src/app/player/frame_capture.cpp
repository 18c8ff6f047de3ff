#include "app/player/frame_capture.h"

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/frame_loop.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/render/graphics.h"
#include "engine/render/pixel_texture.h"

namespace tarn {
namespace {

void Save(const std::string& path, const PixelTexture& picture) {
    Guarded([&] { Files::Save(path, picture.EncodePng()); });
}

}  // namespace

FrameCapture::FrameCapture() {
    Service<FrameLoop>().Add(FramePhase::Present, {this, &FrameCapture::AtPresent});
}

bool FrameCapture::Take(const std::string& path) {
    if (asked_ != path || !saved_) {
        asked_ = path;
        return saved_ = false;
    }
    asked_.clear();
    saved_ = false;
    return true;
}

void FrameCapture::SaveLast(const std::string& path) {
    std::shared_ptr<PixelTexture> picture = Graphics::ReadScreen();
    if (!picture) Guarded([&] { picture = Graphics::CaptureScreen(); });
    if (picture) Save(path, *picture);
}

void FrameCapture::AtPresent() {
    const bool due = !asked_.empty() && !saved_;
    // A window has drawn the screen just before.
    if (App().isHeadless && (due || keepsLast_)) Guarded([] { Graphics::DrawScreen(); });
    if (!due) return;
    Guarded([&] {
        if (const std::shared_ptr<PixelTexture> picture = Graphics::ReadScreen()) Save(asked_, *picture);
    });
    saved_ = true;
}

}  // namespace tarn
