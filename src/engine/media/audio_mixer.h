#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace tarn {

class Voice;

// Sums the playing voices. The audio device pulls from it on its own thread; with no device (a headless
// player, or none to be had) game time moves the voices on in silence. Reach it with Service<AudioMixer>().
class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();

    bool HasDevice() const { return device_ != 0; }
    // Fills `output` with the next frames, left and right in turn, from -1 to 1. Any thread.
    void Mix(std::span<float> output);

private:
    friend class Voice;

    void OpenDevice();
    void PassInSilence();
    static void AddVoice(Voice& voice, std::span<float> output);

    std::mutex mutex_;
    std::vector<Voice*> voices_;
    std::uint32_t device_ = 0;
    double owedFrames_ = 0;
};

}  // namespace tarn
