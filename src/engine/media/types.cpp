/*
 * Registers ImportSound for four sound file extensions and describes the audio and video
 * components to the type registry, member by member. An imported file goes through a TrackReader
 * and DecodeSound, and its samples are moved into a shared AudioClip.
 */
#include "engine/media/types.h"

#include "engine/assets/asset_importers.h"
#include "engine/base/services.h"
#include "engine/media/audio_source.h"
#include "engine/media/decoding/sound_decoding.h"
#include "engine/media/video_player.h"
#include "engine/reflect/describe.h"
#include "engine/render/render_texture.h"

namespace tarn {
namespace {

// A file that decodes to no samples counts as a failed import, so a clip made here has at least
// one sample.
std::shared_ptr<Asset> ImportSound(AssetFile& file) {
    TrackReader reader(file.content, TrackReader::Kind::Sound);
    AudioClip::Samples samples = DecodeSound(reader);
    if (samples.empty()) throw Error("The file holds no sound");
    return std::make_shared<AudioClip>(std::move(samples));
}

}  // namespace

void DescribeMediaTypes(TypeRegistry& types) {
    for (const char* extension : {".wav", ".ogg", ".mp3", ".flac"}) {
        Service<AssetImporters>().Add(extension, ImportSound);
    }

    // Values with a getter but no setter, such as length and isPlaying, are kBound only, as there
    // is no call through which a stored value could be put back.
    constexpr MemberFlags kBoth = kStored | kBound;
    types.Describe<AudioClip, Asset>("AudioClip").Property("length", &AudioClip::Length, kBound);
    types.Describe<AudioSource, Component>("AudioSource")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip, kBoth)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume, kBoth)
        .Property("muted", &AudioSource::Muted, &AudioSource::SetMuted, kBoth)
        .Property("looping", &AudioSource::Looping, &AudioSource::SetLooping, kBoth)
        .Property("spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend, kBoth)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Property("isPlaying", &AudioSource::IsPlaying, kBound)
        .Method("Play", &AudioSource::Play, kBound)
        .Method("Stop", &AudioSource::Stop, kBound);
    // The url goes through SetUrl because a changed one has to stop the running video.
    // targetTexture and looping are plain members that the player reads afresh when it needs them.
    types.Describe<VideoPlayer, Component>("VideoPlayer")
        .Property("url", &VideoPlayer::Url, &VideoPlayer::SetUrl, kStored)
        .Field("targetTexture", &VideoPlayer::targetTexture)
        .Field("looping", &VideoPlayer::looping)
        .Property("isPlaying", &VideoPlayer::IsPlaying, kBound)
        .Method("Play", &VideoPlayer::Play)
        .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace tarn
