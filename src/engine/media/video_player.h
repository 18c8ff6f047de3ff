#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/media/voice.h"
#include "engine/scene/component.h"

namespace tarn {

class RenderTexture;

// Plays a video file into a render texture, with its first sound track, on unscaled game time.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // A path, or an address of a local file ("file://...", "jar:file://..."). Another one stops the video.
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url);

    // Starts or resumes. Throws an error naming the file when it is missing or is no video. One that breaks
    // off part-way is logged and reports its end.
    void Play();
    void Pause();
    // Closes the file; the next Play begins at the start.
    void Stop();
    // Back to the first picture, playing or not as before.
    void Rewind();
    bool IsPlaying() const { return playing_; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Muted() const { return muted_; }
    void SetMuted(bool muted);

    // Pictures are stretched over the whole of it. May be empty.
    std::shared_ptr<RenderTexture> targetTexture;
    bool looping = false;
    // At the end of every pass. A listener may stop the player or start another video.
    Event<> onEnd;

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    void Open();
    void ShowPicture();
    void EndPass();
    void TakeSound();
    void SyncSound();

    struct Playback;
    std::unique_ptr<Playback> playback_;  // empty while stopped
    Voice voice_;
    std::string url_;
    double position_ = 0;  // seconds into the current pass
    float volume_ = 1;
    bool playing_ = false, muted_ = false;
};

}  // namespace tarn
