#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/media/audio_source.h"
#include "engine/ui/events/handlers.h"

// The small components through which a screen makes sounds.
namespace tarn {

// Plays a sound when its UI element is clicked; nothing before the registry has started.
class SignClickSound final : public Component, public PointerClickHandler {
public:
    void OnClick();
    void OnPointerClick(PointerData&) override { OnClick(); }

    std::string soundName = "yisell";
};

class SoundHelper final : public Component {
public:
    // On its own source, or without one by the clip's name on the UI layer.
    void PlaySound();

    Ref<AudioSource> audio;
    std::shared_ptr<AudioClip> clip;
};

class SoundControl final : public Component {
public:
    void SetAudio_mute(bool isMute);
    void SetAudio_volume(float volume);

    std::vector<Ref<AudioSource>> audioList;
};

// Markers that scenes carry.
class SoundSystem final : public Component {};
class SignSerializableUI final : public Component {};

}  // namespace tarn
