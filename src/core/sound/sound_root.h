#pragma once

#include <string>

#include "engine/base/delegate.h"
#include "engine/scene/transform.h"

namespace tarn {

class RawImage;
class VideoPlayerCtr;

// The object that sounds and videos play on. It outlives scene loads.
class SoundRoot final : public Component {
public:
    static Ref<SoundRoot> Instance() { return _instance; }

    // Without a video player or an image, `action` is called at once.
    void PlayVideo(Ref<RawImage> rawImage, const std::string& fileName, Vector2 size, bool isLooping,
                   Action action);
    void StopVideo();
    void ResetVideoSound();

    // The children of these names.
    Ref<Transform> BG, UI, Game, Guide, Video;

private:
    void OnWake() override;
    Ref<VideoPlayerCtr> Player() const;

    static inline Ref<SoundRoot> _instance;
};

}  // namespace tarn
