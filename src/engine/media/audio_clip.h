#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"

namespace tarn {

// A sound, decoded whole into the mixer's format. It never changes, so the audio thread may read it.
class AudioClip final : public Asset {
public:
    static constexpr int kSampleRate = 48'000;
    static constexpr int kChannels = 2;

    // Left and right in turn; each such pair is a "frame".
    using Samples = std::vector<std::int16_t>;

    explicit AudioClip(Samples samples) : samples_(std::move(samples)) {}

    const Samples& GetSamples() const { return samples_; }
    size_t FrameCount() const { return samples_.size() / kChannels; }
    // In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }

private:
    Samples samples_;
};

}  // namespace tarn
