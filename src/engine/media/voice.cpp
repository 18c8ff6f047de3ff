/*
 * Puts voices into the mixer's list and takes them out again, by address, and guards the state
 * shared with the audio thread with the mixer's mutex.
 */
#include "engine/media/voice.h"

#include "engine/base/math.h"
#include "engine/base/services.h"
#include "engine/media/audio_mixer.h"

namespace tarn {

std::unique_lock<std::mutex> Voice::Lock() {
    AudioMixer* mixer = FindService<AudioMixer>();
    return mixer ? std::unique_lock(mixer->mutex_) : std::unique_lock<std::mutex>();
}

void Voice::Play(std::shared_ptr<const AudioClip> clip, double fromSecond) {
    // Stop takes the lock itself and the mutex is not recursive, so this must come before Lock.
    Stop();
    const size_t frame = std::max(RoundToInt(fromSecond * AudioClip::kSampleRate), 0);
    if (!clip || frame >= clip->FrameCount()) return;

    // Fetched before Lock, so that Lock finds a mixer to hold.
    AudioMixer& mixer = Service<AudioMixer>();
    const auto lock = Lock();
    clip_ = std::move(clip);
    frame_ = frame;
    // A new sound starts at its target gains instead of gliding from those of the last one.
    std::ranges::copy(gains_, heardGains_);
    playing_ = true;
    mixer.voices_.push_back(this);
}

void Voice::Stop() {
    const auto lock = Lock();
    if (lock && playing_) std::erase(Service<AudioMixer>().voices_, this);
    playing_ = false;
    clip_.reset();
}

bool Voice::IsPlaying() const {
    const auto lock = Lock();
    return playing_;
}

void Voice::SetGains(float left, float right) {
    const auto lock = Lock();
    gains_[0] = Clamp01(left);
    gains_[1] = Clamp01(right);
}

void Voice::SetLooping(bool looping) {
    const auto lock = Lock();
    looping_ = looping;
}

void Voice::Advance(size_t frames) {
    // With 100 frames in the clip, going from 90 on by 20 gives 110, which wraps to 10. A looping
    // voice goes on from there, another one ends. Play refuses empty clips, so the modulus is not
    // 0.
    frame_ += frames;
    if (frame_ < clip_->FrameCount()) return;
    frame_ %= clip_->FrameCount();
    playing_ = looping_;
}

}  // namespace tarn
