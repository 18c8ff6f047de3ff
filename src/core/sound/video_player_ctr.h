#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tarn {

class RawImage;
class RenderTexture;
class VideoPlayer;

// Plays a video file into a raw image, with the engine's video player on the same object.
class VideoPlayerCtr final : public Component {
public:
    // `action` is called once: at the end of the first pass, or at once when the video cannot be set up.
    void Play(Ref<RawImage> rawImage, const std::string& fileName, Vector2 size, bool isLooping,
              Action action);
    void Play();
    void Pause();
    // Hides the image and releases.
    void Stop();
    // Stops the video and frees its texture.
    void Release();

    // Applies the stored "music_on" and "music_num" to the video's sound.
    void ResetSound();
    // The downloaded copy when there is one to use, else the shipped one.
    std::string VideoPath(const std::string& fileName) const;

private:
    void OnWake() override;
    void SetUp(const std::string& fileName, Vector2 size, bool isLooping);
    void OnVideoEnd();

    Ref<VideoPlayer> m_videoplayer;
    std::shared_ptr<RenderTexture> _renderTexture;
    Action callBack;
    Ref<RawImage> img;
};

}  // namespace tarn
