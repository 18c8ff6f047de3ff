/*
 * Mixes the playing voices into one stereo stream, either when SDL's audio thread asks for a
 * buffer or, without a device, by only moving the voices on once per game frame. Both ways share
 * the list of voices under one mutex and drop those that have finished. Which of them applies is
 * settled once, in the constructor.
 */
#include "engine/media/audio_mixer.h"

#include <SDL.h>

#include "engine/base/application.h"
#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/media/voice.h"

namespace tarn {
namespace {

constexpr int kChannels = AudioClip::kChannels;
constexpr int kDeviceBufferFrames = 1024;
// A gain crosses its whole range in 5 ms.
constexpr float kGainStep = 200.0f / AudioClip::kSampleRate;

}  // namespace

AudioMixer::AudioMixer() {
    if (!App().isHeadless) OpenDevice();
    if (!HasDevice()) Service<FrameLoop>().Add(FramePhase::Completions, {this, &AudioMixer::PassInSilence});
}

AudioMixer::~AudioMixer() {
    // The device is closed before any member goes, since its callback uses this object on another
    // thread.
    if (!HasDevice()) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::OpenDevice() {
    SDL_AudioSpec format{};
    format.freq = AudioClip::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kChannels;
    format.samples = kDeviceBufferFrames;
    format.userdata = this;
    format.callback = [](void* mixer, Uint8* buffer, int size) {
        // SDL gives the size in bytes; the span counts floats.
        static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), size / sizeof(float)});
    };

    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (HasDevice()) {
        // SDL opens a device paused, and the callback runs only from here on.
        SDL_PauseAudioDevice(device_, 0);
        return;
    }
    // The warning comes before the subsystem is shut down, while SDL's error text is still the one
    // about the failure.
    Log::Warning("There is no audio device, so the game stays silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::Mix(std::span<float> output) {
    // Voices add to what is there, so the buffer has to start from zero.
    std::ranges::fill(output, 0.0f);
    {
        const std::lock_guard lock(mutex_);
        for (Voice* voice : voices_) AddVoice(*voice, output);
        std::erase_if(voices_, [](const Voice* voice) { return !voice->playing_; });
    }
    // Loud voices may sum to more than 1. This needs no voice, so the lock is already released.
    for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

void AudioMixer::AddVoice(Voice& voice, std::span<float> output) {
    const AudioClip::Samples& samples = voice.clip_->GetSamples();
    for (size_t at = 0; at + kChannels <= output.size() && voice.playing_; at += kChannels) {
        for (int channel = 0; channel < kChannels; ++channel) {
            float& gain = voice.heardGains_[channel];
            // The heard gain creeps towards the wanted one, as a sudden jump would click. From 0
            // to 1 takes 240 frames.
            gain += std::clamp(voice.gains_[channel] - gain, -kGainStep, kGainStep);
            output[at + channel] += gain * samples[voice.frame_ * kChannels + channel] / 32768.0f;
        }
        voice.Advance(1);
    }
}

void AudioMixer::PassInSilence() {
    owedFrames_ += static_cast<double>(Time::UnscaledDelta()) * AudioClip::kSampleRate;
    // Whole frames are played and the fraction is carried over: a delta worth 333.3 frames plays
    // 333, and about every third call 334.
    const int frames = std::max(FloorToInt(owedFrames_), 0);
    owedFrames_ -= frames;

    const std::lock_guard lock(mutex_);
    for (Voice* voice : voices_) voice->Advance(frames);
    std::erase_if(voices_, [](const Voice* voice) { return !voice->playing_; });
}

}  // namespace tarn
