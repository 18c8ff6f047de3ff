/*
 * Plays pictures and sound from one clock, position_, which OnFrame moves on while playing. Play
 * opens the file if there is no Playback yet; Open shows the first picture at once and leaves the
 * sound to a job, whose clip TakeSound joins in later at the position reached by then. Pause keeps
 * the Playback and the clock, while Stop drops both. The private steps after Open use playback_
 * unchecked, so they may run only while it is set.
 */
#include "engine/media/video_player.h"

#include "engine/base/job.h"
#include "engine/base/time.h"
#include "engine/media/decoding/picture_decoder.h"
#include "engine/media/decoding/sound_decoding.h"
#include "engine/render/render_texture.h"
#include "engine/web/url.h"

namespace tarn {

struct VideoPlayer::Playback {
    std::string path;
    std::unique_ptr<PictureDecoder> pictures;
    // Emptied by TakeSound, whether the job succeeded or failed.
    std::shared_ptr<Job<AudioClip::Samples>> soundJob;
    std::shared_ptr<AudioClip> sound;  // joins in when its job has ended
};

// Constructor and destructor stand here because the unique_ptr needs the complete Playback.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url) {
    if (url != url_) Stop();
    url_ = std::move(url);
}

void VideoPlayer::Play() {
    if (playing_) return;
    try {
        if (!IsRunning()) throw Error("its player is not active");
        if (!playback_) Open();
    } catch (const Error& error) {
        // Open may throw after it has set playback_. Without this Stop the next Play would take
        // the half-opened file for a good one and skip Open.
        Stop();
        throw Error("{}: {}", url_, error.what());
    }
    playing_ = true;
    SyncSound();
}

void VideoPlayer::Pause() {
    playing_ = false;
    voice_.Stop();
}

void VideoPlayer::Stop() {
    Pause();
    playback_.reset();
    position_ = 0;
}

void VideoPlayer::Rewind() {
    const bool wasPlaying = playing_;
    Stop();
    if (wasPlaying) Play();
}

void VideoPlayer::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    // Muting changes only the gain that is sent, so volume_ survives and returns on unmuting.
    const float gain = muted_ ? 0 : volume_;
    voice_.SetGains(gain, gain);
}

void VideoPlayer::SetMuted(bool muted) {
    muted_ = muted;
    SetVolume(volume_);
}

void VideoPlayer::Open() {
    const std::string path = LocalPathOf(url_).value_or(url_);
    playback_ = std::make_unique<Playback>(Playback{path, std::make_unique<PictureDecoder>(path)});
    ShowPicture();
    // The job copies the path and holds nothing of the player, which may be stopped or destroyed
    // while it runs.
    playback_->soundJob = RunJob([path] {
        TrackReader reader(path, TrackReader::Kind::Sound);
        return DecodeSound(reader);
    });
}

void VideoPlayer::OnFrame() {
    if (!playing_) return;
    position_ += Time::UnscaledDelta();
    TakeSound();

    bool ended = true;
    try {
        ShowPicture();
        ended = playback_->pictures->IsOver(position_);
        if (ended) EndPass();
    } catch (const Error& error) {
        Log::Error("The video {} broke off: {}", url_, error.what());
        Stop();
        ended = true;
    }
    // Raised last, when the player's state is settled, because a listener may drop playback_ or
    // open another.
    if (ended) onEnd.RaiseGuarded();
}

void VideoPlayer::ShowPicture() {
    PictureDecoder& pictures = *playback_->pictures;
    // The decoder is advanced before the texture is looked at, so it keeps pace with the clock
    // even without a target.
    if (!pictures.AdvanceTo(position_) || !targetTexture) return;
    if (targetTexture->Format() != TextureFormat::Rgba8) throw Error("its target is no Rgba8 texture");
    targetTexture->Write(pictures.Pixels(targetTexture->Width(), targetTexture->Height()));
}

void VideoPlayer::EndPass() {
    if (!looping) return Stop();
    // Time past the end is dropped, so every pass shows its first picture.
    position_ = 0;
    playback_->pictures = std::make_unique<PictureDecoder>(playback_->path);
    ShowPicture();
    SyncSound();
}

void VideoPlayer::TakeSound() {
    if (!playback_->soundJob || !playback_->soundJob->IsDone()) return;
    // Taken out before the outcome is checked, so a failure is logged once and the pictures go on
    // in silence.
    const auto job = std::move(playback_->soundJob);
    if (!job->Succeeded())
        return Log::Error("The sound of the video {} is damaged: {}", url_, job->ErrorText());
    playback_->sound = std::make_shared<AudioClip>(std::move(job->Result()));
    SyncSound();
}

void VideoPlayer::SyncSound() {
    // The clip is null until the job has ended; the voice then only stops.
    voice_.Play(playback_->sound, position_);
}

}  // namespace tarn
