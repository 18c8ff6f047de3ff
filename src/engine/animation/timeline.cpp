/*
 * Moves a director's time along its timeline and shows the pose for it. Each advance computes the
 * new time, may stop the director, and then samples the cues that have begun.
 */
#include "engine/animation/timeline.h"

namespace tarn {

float Timeline::Duration() const {
    float duration = 0;
    for (const TimelineCue& cue : cues) {
        if (cue.clip) duration = std::max(duration, cue.start + cue.clip->length);
    }
    return duration;
}

void TimelineDirector::SetTimeline(std::shared_ptr<Timeline> timeline) {
    Stop();
    timeline_ = std::move(timeline);
}

void TimelineDirector::Play() {
    if (!timeline_) return;
    if (state_ == State::Stopped) time = initialTime;
    state_ = State::Playing;
}

void TimelineDirector::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void TimelineDirector::Stop() {
    state_ = State::Stopped;
}

void TimelineDirector::OnEnable() {
    Animated::OnEnable();
    if (!autoPlay) return;
    // Play takes up `initialTime` only from the stopped state.
    Stop();
    Play();
}

void TimelineDirector::Advance(float seconds) {
    if (!IsPlaying()) return;
    const float duration = timeline_->Duration(), unwrapped = time + seconds * speed;
    time = wrap == TimelineWrap::Loop ? Repeat(unwrapped, duration) : Clamp(unwrapped, 0.0f, duration);
    // Show still runs after this Stop, so the pose at the very end is put up.
    if (wrap == TimelineWrap::None && (speed < 0 ? time <= 0 : time >= duration)) Stop();
    Show();
}

void TimelineDirector::Show() {
    // Properties of cues that have not begun, as after a loop wraps, return to rest.
    GetPose().Rest();
    for (const TimelineCue& cue : timeline_->cues) {
        if (cue.clip && cue.start <= time) GetPose().Sample(cue.clip, time - cue.start);
    }
    GetPose().Apply();
}

}  // namespace tarn
