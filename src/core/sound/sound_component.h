#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/registry/markers.h"
#include "engine/media/audio_source.h"
#include "engine/tween/tween.h"

namespace tarn::TFW {

enum class SoundLayer { None = 0, UI = 0x1, BG = 0x10, Game = 0x100, Guide = 0x1000, ALL = 0x11111111 };

constexpr SoundLayer operator|(SoundLayer a, SoundLayer b) {
    return static_cast<SoundLayer>(static_cast<int>(a) | static_cast<int>(b));
}

// Sounds by name. Only Stop takes several layers at once; the others log an error for anything but one of
// the four, and change nothing.
class ISoundComponent : public IComponent {
public:
    // Replaces what the layer plays. Music loops, and with `needAnim` fades out and in.
    virtual void Play(const std::string& name, SoundLayer soundLayer, bool needAnim) = 0;
    virtual void Stop(SoundLayer soundLayer) = 0;
    // One more sound, on an object of its own, with the layer's present settings. Gives its id.
    virtual int Multiply(const std::string& name, SoundLayer soundLayer, bool loop, float spatialBlend) = 0;
    virtual void StopMultiply(int id) = 0;
    virtual void SetMute(SoundLayer soundLayer, bool isMute) = 0;
    virtual void SetVolume(SoundLayer soundLayer, float volume) = 0;
};

class SoundComponent final : public Object, public ISoundComponent {
public:
    // Attaches a source to each layer's child of the object "SoundRoot", which must exist.
    SoundComponent();

    void Play(const std::string& name, SoundLayer soundLayer, bool needAnim) override;
    void Stop(SoundLayer soundLayer) override;
    int Multiply(const std::string& name, SoundLayer soundLayer, bool loop, float spatialBlend) override;
    void StopMultiply(int id) override;
    void SetMute(SoundLayer soundLayer, bool isMute) override;
    void SetVolume(SoundLayer soundLayer, float volume) override;

private:
    using Clip = std::shared_ptr<AudioClip>;

    Ref<AudioSource> Source(SoundLayer soundLayer) const;
    void PlayClip(const std::string& name, const Clip& clip, SoundLayer soundLayer, bool needAnim);
    void ChangeMusic(AudioSource& source, const Clip& clip, bool needAnim);
    void CancelMusicChange(const AudioSource& source);

    std::map<SoundLayer, Ref<AudioSource>> map;
    std::map<int, Ref<SceneObject>> multiplyDic;
    std::map<std::string, Clip> cache;  // also of clips that were not found
    Ref<Tween> seq_bgm;
    Clip fadingTo_;
};

}  // namespace tarn::TFW
