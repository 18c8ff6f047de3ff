#pragma once

#include <vector>

#include "engine/base/services.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_mixer.h"

namespace tarn {

// What an audio device would be given next.
inline std::vector<float> MixFrames(size_t frames) {
    std::vector<float> samples(frames * AudioClip::kChannels);
    Service<AudioMixer>().Mix(samples);
    return samples;
}

// The loudest sample of 20 ms, once any change of volume has settled.
inline float MixedPeak() {
    MixFrames(480);
    float peak = 0;
    for (const float sample : MixFrames(960)) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace tarn
