/*
 * Plays sounds by name on four layers, each with one AudioSource on a child of the object
 * "SoundRoot". Play takes the clip from the cache or loads it, then hands it to PlayClip, which
 * puts it straight on the layer or, for music, goes through ChangeMusic and its fade. Multiply
 * leaves the layer's source alone and plays on a new object, remembered by id for StopMultiply.
 * seq_bgm and fadingTo_ describe the latest music fade, and both Play and Stop consult them before
 * they touch the music source.
 */
#include "core/sound/sound_component.h"

#include "core/assets/asset_loader_component.h"
#include "core/assets/hot_resources.h"
#include "core/log/logger.h"
#include "core/registry/game_main.h"
#include "core/sound/sound_root.h"
#include "engine/assets/builtin_resources.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace tarn::TFW {
namespace {

constexpr float kFadeSeconds = 0.5f;

// A clip that the path table marks as hot arrives in a later frame; a built-in one before this returns.
void LoadAsset(const std::string& name, ActionOf<std::shared_ptr<AudioClip>> callback) {
    // For the name "click" the key is "Sound/click". The hot loader is asked for that key, the
    // built-in resources for "A/Sound/click". Without a HotResources service the built-in clip is
    // used.
    const std::string key = "Sound/" + name;
    const HotResources* hot = Provided<HotResources>();
    if (!hot || !hot->IsNeedUpdate(key)) return callback(BuiltinResources::Get<AudioClip>("A/" + key));

    RequireTFWComponent<ILoadAsssetComponent>().LoadAssetAsync(
        key, [callback](const Value& clip) { callback(clip.GetShared<AudioClip>()); }, false);
}

void LogMissing(const std::string& name) {
    Logger::LogError("Not Find Audio=" + name);
}

// Goes from the volume at the time to the given one. A music change uses two of these, so it lasts
// about a second.
Tween& Fade(AudioSource& source, float volume) {
    return Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, kFadeSeconds);
}

}  // namespace

SoundComponent::SoundComponent() {
    const auto& root =
        Required(SceneObject::Find("SoundRoot"), "The object \"SoundRoot\"").Require<SoundRoot>();
    const auto attach = [&root](std::string_view child) {
        return &root.Child(child).AddComponent<AudioSource>();
    };
    // None, ALL and combined values get no entry, which is how Source tells a single layer from
    // anything else.
    map = {{SoundLayer::UI, attach("UI")},
           {SoundLayer::BG, attach("BG")},
           {SoundLayer::Game, attach("Game")},
           {SoundLayer::Guide, attach("Guide")}};
}

void SoundComponent::Play(const std::string& name, SoundLayer soundLayer, bool needAnim) {
    // A blank name is ignored silently, whereas a wrong layer is logged by Source.
    if (IsBlank(name) || !Source(soundLayer)) return;
    // A null clip in the cache counts as a hit too: a name that was not found is logged again but
    // not loaded again.
    if (cache.contains(name)) return PlayClip(name, cache[name], soundLayer, needAnim);

    // Name, layer and needAnim are captured by value because the clip may arrive after Play has
    // returned.
    const auto arrived = [=, this](Clip clip) { PlayClip(name, cache[name] = clip, soundLayer, needAnim); };
    LoadAsset(name, {this, arrived});
}

void SoundComponent::PlayClip(const std::string& name, const Clip& clip, SoundLayer soundLayer,
                              bool needAnim) {
    // A missing clip is logged but still assigned below, so the layer gives up its previous sound.
    if (!clip) LogMissing(name);
    AudioSource& source = *Source(soundLayer);

    if (soundLayer != SoundLayer::BG) {
        source.SetClip(clip);
        return source.Play();
    }

    // Must come before the comparison. If A plays and is fading out towards B, asking for A stops
    // the fade, finds A still on the source and lets it play on without a restart.
    CancelMusicChange(source);
    if (clip != source.Clip()) {
        ChangeMusic(source, clip, needAnim);
    } else if (!source.IsPlaying()) {
        source.Play();
    }
}

void SoundComponent::ChangeMusic(AudioSource& source, const Clip& clip, bool needAnim) {
    // Shared by both paths, so music loops whether or not it fades.
    const Action swap(&source, [&source, clip] {
        source.SetClip(clip);
        source.SetLooping(true);
        source.Play();
    });
    if (!needAnim) return swap();

    // The old fade has to stop before the volume is read. If music at 0.8 is still fading in and
    // stands at 0.3, reading first would make 0.3 the level that the new fade returns to.
    if (seq_bgm) seq_bgm->Stop();  // which puts the volume back
    const float volume = source.Volume();
    // Until swap has run, the source's clip differs from this one; that is how CancelMusicChange
    // knows a fade is still in its first half.
    fadingTo_ = clip;
    seq_bgm = Tweens::Sequence(&source)
                  .Then(Fade(source, 0))
                  .ThenCall(swap)
                  .Then(Fade(source, volume))
                  .WhenEnded([&source, volume] { source.SetVolume(volume); });
}

// A fade that has yet to put its clip on would undo whatever is asked for meanwhile.
void SoundComponent::CancelMusicChange(const AudioSource& source) {
    if (seq_bgm && source.Clip() != fadingTo_) seq_bgm->Stop();
}

void SoundComponent::Stop(SoundLayer soundLayer) {
    for (const auto& [layer, source] : map) {
        // A layer is included when adding its bit changes nothing. For UI and Game together,
        // 0x101, the BG bit would give 0x111, so music is skipped.
        if ((soundLayer | layer) != soundLayer) continue;
        // Otherwise the pending swap would start the new music after the stop.
        if (layer == SoundLayer::BG) CancelMusicChange(*source);
        source->Stop();
    }
}

int SoundComponent::Multiply(const std::string& name, SoundLayer soundLayer, bool loop, float spatialBlend) {
    const Ref<AudioSource> layer = Source(soundLayer);
    if (!layer) return 0;
    const Ref<SceneObject> object = SceneObject::Create(name, layer->GetTransform());
    const Ref<AudioSource> source = object->AddComponent<AudioSource>();

    // The callback may run before Multiply returns or frames later. By then StopMultiply may have
    // destroyed the object, hence the check of source.
    LoadAsset(name, [=](Clip clip) {
        if (!clip) {
            Destroy(object);
            return LogMissing(name);
        }
        if (!source) return;
        source->SetClip(clip);
        // The layer's settings are copied when the clip arrives; later SetMute and SetVolume calls
        // do not reach this sound.
        source->SetMuted(layer->Muted());
        source->SetVolume(layer->Volume());
        source->SetLooping(loop);
        source->SetSpatialBlend(spatialBlend);
        source->Play();
        // A clip of 2.5 s has its object destroyed after 3.5 s. A looping one stays until
        // StopMultiply.
        if (!loop) Destroy(object, clip->Length() + 1);
    });

    // Every click makes a sound, so the ids of those that have ended must not pile up.
    std::erase_if(multiplyDic, [](const auto& entry) { return !entry.second; });
    multiplyDic[object->GetInstanceId()] = object;
    return object->GetInstanceId();
}

void SoundComponent::StopMultiply(int id) {
    // extract forgets the id and yields its object in one step; an unknown id yields an empty node
    // and nothing happens.
    if (const auto entry = multiplyDic.extract(id)) Destroy(entry.mapped());
}

void SoundComponent::SetMute(SoundLayer soundLayer, bool isMute) {
    if (const auto source = Source(soundLayer)) source->SetMuted(isMute);
}

void SoundComponent::SetVolume(SoundLayer soundLayer, float volume) {
    if (const auto source = Source(soundLayer)) source->SetVolume(volume);
}

Ref<AudioSource> SoundComponent::Source(SoundLayer soundLayer) const {
    if (const auto found = map.find(soundLayer); found != map.end()) return found->second;
    Logger::LogError(fmt::format("{:#x} is not a single sound layer", static_cast<int>(soundLayer)));
    return {};
}

}  // namespace tarn::TFW
