/*
 * Shows a video file in a raw image by having the engine's VideoPlayer draw into a temporary
 * render texture that the image displays. Play stores the callback and lets SetUp connect file,
 * texture, image and sound; OnVideoEnd hands control back to the caller. The texture lives from
 * SetUp to Release, so Release belongs between two videos of different sizes.
 */
#include "core/sound/video_player_ctr.h"

#include "core/assets/hot_resources.h"
#include "engine/assets/key_value_store.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/media/video_player.h"
#include "engine/render/render_texture.h"
#include "engine/ui/controls/aspect_fitter.h"
#include "engine/ui/graphics/raw_image.h"

namespace tarn {
namespace {

// Also the default for a missing entry, so a video with no stored number counts as shipped.
constexpr int kShippedCopy = 1;

// Gives a URL prefix ending in a slash. On Android the files sit inside the application package,
// which is why a jar URL is needed there.
std::string ShippedFolder() {
    switch (App().platform) {
        case Platform::IPhone:
            return "file://" + App().dataPath + "/Raw/Video/";
        case Platform::Android:
            return "jar:file://" + App().dataPath + "!/assets/Video/";
        default:
            return "file://" + App().StreamingAssetsPath() + "/Video/";
    }
}

}  // namespace

void VideoPlayerCtr::OnWake() {
    m_videoplayer = GetComponent<VideoPlayer>();
    if (m_videoplayer) m_videoplayer->onEnd.AddListener({this, &VideoPlayerCtr::OnVideoEnd});
}

void VideoPlayerCtr::Play(Ref<RawImage> rawImage, const std::string& fileName, Vector2 size, bool isLooping,
                          Action action) {
    callBack = std::move(action);
    img = rawImage;
    try {
        // ResetSound runs inside SetUp, so an unreadable "music_on" also lands in the handler and
        // ends in the callback.
        SetUp(fileName, size, isLooping);
    } catch (const std::exception& error) {
        Log::Error("The video {} cannot be played: {}", fileName, error.what());
        OnVideoEnd();
    }
}

void VideoPlayerCtr::SetUp(const std::string& fileName, Vector2 size, bool isLooping) {
    m_videoplayer->SetUrl(VideoPath(fileName));
    // The size counts only when no texture is held. Fractions are cut off: a width of 1280.7 gives
    // 1280 pixels.
    if (!_renderTexture) {
        _renderTexture = RenderTexture::Temporary(
            {.width = TruncateToInt(size.x), .height = TruncateToInt(size.y), .depthBits = 24});
    }
    if (const auto fitter = img->GetComponent<AspectFitter>()) fitter->SetRatio(size.x / size.y);

    m_videoplayer->targetTexture = _renderTexture;
    img->SetTexture(_renderTexture);
    m_videoplayer->Rewind();
    m_videoplayer->looping = isLooping;
    m_videoplayer->Play();
    img->SetEnabled(true);
    ResetSound();
}

void VideoPlayerCtr::OnVideoEnd() {
    // The callback is taken out before it runs. Later passes of a looping video therefore do not
    // reach it again, and a callback that starts another video does not lose the one Play has just
    // stored.
    std::exchange(callBack, {})();
}

void VideoPlayerCtr::Play() {
    if (m_videoplayer) m_videoplayer->Play();
}

void VideoPlayerCtr::Pause() {
    if (m_videoplayer) m_videoplayer->Pause();
}

void VideoPlayerCtr::Stop() {
    if (img) img->SetEnabled(false);
    Release();
}

void VideoPlayerCtr::Release() {
    if (m_videoplayer) {
        m_videoplayer->Stop();
        // Detaches the texture from the player before releasing it, so a second Release finds no
        // target and does nothing more.
        if (const auto target = std::exchange(m_videoplayer->targetTexture, nullptr)) target->Release();
    }
    _renderTexture.reset();
}

void VideoPlayerCtr::ResetSound() {
    // With nothing stored, sound is on at volume 1.
    const std::string musicOn = KeyValues().GetString("music_on", "True");
    const std::optional<bool> isOn = ParseBool(musicOn);
    if (!isOn) throw Error("\"music_on\" holds \"{}\", which is neither True nor False", musicOn);
    m_videoplayer->SetMuted(!*isOn);
    m_videoplayer->SetVolume(KeyValues().GetFloat("music_num", 1));
}

std::string VideoPlayerCtr::VideoPath(const std::string& fileName) const {
    if (App().platform == Platform::Web) return App().persistentDataPath + "/Video/" + fileName;

    const std::string downloaded = App().persistentDataPath + "/VideoAssets/" + fileName;
    const HotResources* hot = Provided<HotResources>();
    // The downloaded copy needs a stored number other than 1, hot mode and the file itself. The
    // disk is looked at last, only when the rest holds.
    const bool useDownloaded = KeyValues().GetInt("VideoName_" + fileName, kShippedCopy) != kShippedCopy &&
                               hot && hot->IsHotMode() && Files::Exists(downloaded);
    return useDownloaded ? downloaded : ShippedFolder() + fileName;
}

}  // namespace tarn
