/*
 * Lets screen elements make sounds, either directly on audio sources or through the registered
 * ISoundComponent.
 */
#include "core/sound/sound_widgets.h"

#include "core/registry/game_main.h"
#include "core/sound/sound_component.h"

namespace tarn {

void SignClickSound::OnClick() {
    if (auto* sounds = FindTFWComponent<TFW::ISoundComponent>()) {
        sounds->Multiply(soundName, TFW::SoundLayer::UI, false, 0);
    }
}

void SoundHelper::PlaySound() {
    if (!clip) return;
    if (audio) {
        audio->SetClip(clip);
        audio->Play();
    } else if (auto* sounds = FindTFWComponent<TFW::ISoundComponent>()) {
        // Passes only the clip's name, so the sound component looks the clip up itself. The fade
        // flag has no effect on the UI layer.
        sounds->Play(clip->Name(), TFW::SoundLayer::UI, true);
    }
}

void SoundControl::SetAudio_mute(bool isMute) {
    for (const Ref<AudioSource>& source : audioList) {
        // Empty entries in the list are skipped.
        if (source) source->SetMuted(isMute);
    }
}

void SoundControl::SetAudio_volume(float volume) {
    for (const Ref<AudioSource>& source : audioList) {
        if (source) source->SetVolume(volume);
    }
}

}  // namespace tarn
