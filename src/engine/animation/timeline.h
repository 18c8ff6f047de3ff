#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animated.h"

namespace tarn {

struct TimelineCue {
    float start = 0;
    std::shared_ptr<Clip> clip;  // its paths begin at the director's object
};

// Clips laid out in time, without their events. Each holds its last pose once it is over; of two that animate
// one property, the later in the list wins.
class Timeline final : public Asset {
public:
    std::vector<TimelineCue> cues;

    // Up to the end of the clip that ends last.
    float Duration() const;
};

// What happens at a timeline's end (at its start, when it runs backwards): the last pose is kept up, it
// starts again, or the director stops.
enum class TimelineWrap { Hold, Loop, None };

// Plays a timeline on its object.
class TimelineDirector final : public Animated {
public:
    TimelineWrap wrap = TimelineWrap::None;
    float speed = 1;        // below 0 it runs backwards
    float initialTime = 0;  // where Play begins once it has stopped
    float time = 0;
    bool autoPlay = false;  // plays whenever it is enabled

    const std::shared_ptr<Timeline>& GetTimeline() const { return timeline_; }
    // Stops what was playing.
    void SetTimeline(std::shared_ptr<Timeline> timeline);

    // Goes on from `time` when it is paused or playing, else from `initialTime`.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }

protected:
    void OnEnable() override;

private:
    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds) override;
    void Show();

    std::shared_ptr<Timeline> timeline_;
    State state_ = State::Stopped;
};

}  // namespace tarn
