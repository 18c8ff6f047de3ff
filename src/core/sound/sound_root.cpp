/*
 * On waking, looks up its named children and publishes itself as the instance; video calls are
 * then passed to the VideoPlayerCtr on the "Video" child.
 */
#include "core/sound/sound_root.h"

#include "core/sound/video_player_ctr.h"
#include "engine/scene/scene_object.h"

namespace tarn {

void SoundRoot::OnWake() {
    const auto find = [this](std::string_view name) {
        // A missing child leaves its reference null instead of failing here.
        const Ref<SceneObject> child = FindChild(name);
        return child ? &child->GetTransform() : nullptr;
    };
    BG = find("BG");
    UI = find("UI");
    Game = find("Game");
    Guide = find("Guide");
    Video = find("Video");
    _instance = this;
    Owner().KeepAcrossLoads();
}

void SoundRoot::PlayVideo(Ref<RawImage> rawImage, const std::string& fileName, Vector2 size, bool isLooping,
                          Action action) {
    const Ref<VideoPlayerCtr> player = Player();
    if (!player || !rawImage) return action();
    // SetUp reuses a texture that is still held, so releasing first is what lets the new video
    // have one of its own size.
    player->Release();
    player->Play(rawImage, fileName, size, isLooping, [action] { action(); });
}

void SoundRoot::StopVideo() {
    if (const auto player = Player()) player->Release();
}

void SoundRoot::ResetVideoSound() {
    if (const auto player = Player()) player->ResetSound();
}

Ref<VideoPlayerCtr> SoundRoot::Player() const {
    return Video ? Video->GetComponent<VideoPlayerCtr>() : nullptr;
}

}  // namespace tarn
