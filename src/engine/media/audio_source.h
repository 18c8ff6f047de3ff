#pragma once

#include <memory>

#include "engine/media/audio_clip.h"
#include "engine/media/voice.h"
#include "engine/scene/component.h"

namespace tarn {

// Plays one clip at a time. Disabling it stops the sound. Without an audio device clips run their course in
// silence, on unscaled game time.
class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // From the start. Without a clip, or when disabled, it stays silent.
    void Play();
    void Stop() { voice_.Stop(); }
    bool IsPlaying() const { return voice_.IsPlaying(); }

    // From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Muted() const { return muted_; }
    void SetMuted(bool muted);
    bool Looping() const { return looping_; }
    void SetLooping(bool looping);
    // 0 sounds the same everywhere; at 1 it fades and pans by where it is from the main camera.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);

    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateFrame() override;
    void ApplyGains();

    Voice voice_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1, spatialBlend_ = 0;
    bool muted_ = false, looping_ = false;
};

}  // namespace tarn
