/*
 * Keeps the settings of a sound and turns volume, muting and place into a left and a right gain
 * for its voice. Every change of these goes through ApplyGains, which works the pair out afresh
 * from the stored settings.
 */
#include "engine/media/audio_source.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tarn {
namespace {

// The left and right gains of a sound at `position`: full within one unit, then falling with distance.
Vector2 GainsAt(Vector3 position) {
    const Ref<Camera> listener = Camera::Main();
    if (!listener) return {1, 1};
    const Transform& ears = listener->GetTransform();
    const Vector3 offset = position - ears.Position();
    const float side = glm::dot(Normalized(offset), ears.Rotation() * kRight);
    // Side runs from -1 at the left to 1 at the right. A sound straight ahead gives 1 and 1, one
    // fully to the right 0 and 1; four units away both are a quarter of that.
    return Vector2(Clamp01(1 - side), Clamp01(1 + side)) / std::max(glm::length(offset), 1.0f);
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != clip_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!IsRunning()) return;
    // A spatial sound may have moved while silent, so its gains are renewed before it starts.
    ApplyGains();
    voice_.Play(clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyGains();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGains();
}

void AudioSource::SetLooping(bool looping) {
    looping_ = looping;
    voice_.SetLooping(looping);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Clamp01(blend);
    ApplyGains();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
    // The source or the camera may have moved in this frame; without a blend neither matters.
    if (spatialBlend_ > 0) ApplyGains();
}

void AudioSource::ApplyGains() {
    Vector2 gains(muted_ ? 0 : volume_);
    if (spatialBlend_ > 0 && IsRunning()) {
        // Half a blend of a sound fully to the right, one unit away, gives 0.5 and 1.
        gains *= Lerp(Vector2(1), GainsAt(GetTransform().Position()), spatialBlend_);
    }
    voice_.SetGains(gains.x, gains.y);
}

}  // namespace tarn
