#pragma once

#include <memory>
#include <mutex>

#include "engine/media/audio_clip.h"

namespace tarn {

class AudioMixer;

// One channel of the mixer: it plays one clip at a time and falls silent when it goes. Main thread only.
class Voice {
public:
    Voice() = default;
    ~Voice() { Stop(); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Without a clip it only stops.
    void Play(std::shared_ptr<const AudioClip> clip, double fromSecond = 0);
    void Stop();
    bool IsPlaying() const;

    void SetGains(float left, float right);
    void SetLooping(bool looping);

private:
    friend class AudioMixer;

    // Empty until the run has a mixer, and nothing is shared before that.
    static std::unique_lock<std::mutex> Lock();
    void Advance(size_t frames);

    // Shared with the audio thread under the mixer's lock.
    std::shared_ptr<const AudioClip> clip_;
    size_t frame_ = 0;
    float gains_[AudioClip::kChannels] = {1, 1};
    float heardGains_[AudioClip::kChannels] = {1, 1};  // these glide to gains_, so that a change never clicks
    bool looping_ = false;
    bool playing_ = false;
};

}  // namespace tarn
