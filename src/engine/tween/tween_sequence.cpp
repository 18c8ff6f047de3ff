/*
 * Lays tweens out on one time line, each with a start and an end, and plays them by passing every
 * step its own local time. Add takes a tween over from the runner by setting inSequence_ and
 * sharing its ownership. Steps outside their span are called as well, but MoveTo ignores a
 * position that has not changed.
 */
#include "engine/tween/tween_sequence.h"

#include <limits>

#include "engine/tween/tweens.h"

namespace tarn {

TweenSequence& TweenSequence::Then(Tween& tween) {
    return Add(duration_, tween);
}

TweenSequence& TweenSequence::Alongside(Tween& tween) {
    return Add(steps_.empty() ? 0 : steps_.back().start, tween);
}

TweenSequence& TweenSequence::ThenWait(float seconds) {
    return Then(Tweens::Over(nullptr, seconds, {}));
}

TweenSequence& TweenSequence::ThenCall(Action action) {
    // A tween of no length reaches its end as soon as the time line gets to it, and again after
    // the time line has gone back before its start.
    return Then(Tweens::Over(nullptr, 0, {}).WhenDone(std::move(action)));
}

TweenSequence& TweenSequence::Add(float start, Tween& tween) {
    // An outer sequence has already used this one's length to place its steps, so it must not grow
    // any more.
    if (position_ >= 0 || inSequence_) throw Error("A sequence that has begun or is nested takes no steps");
    if (&tween == this || tween.inSequence_ || tween.position_ >= 0 || tween.loops_ == kForever) {
        throw Error("A sequence takes only tweens that are new, its own and of limited length");
    }
    tween.inSequence_ = true;
    const auto end = static_cast<float>(start + tween.delay_ + tween.Length());
    steps_.push_back({start, end, tween.Shared<Tween>()});
    // The longest step counts. After a step of 2 seconds, one of 1 second alongside with a delay
    // of 0.5 ends at 1.5, and the next Then starts at 2.
    duration_ = std::max(duration_, end);
    return *this;
}

void TweenSequence::Show(float time) {
    // Going back, later steps are undone first, so that the earliest has the last word.
    const bool backwards = time < shown_;
    shown_ = time;
    // A step's callback may stop the sequence, and the remaining steps must then stay where they
    // are.
    for (size_t i = 0; i < steps_.size() && IsRunning(); ++i) {
        const Step& step = steps_[backwards ? steps_.size() - 1 - i : i];
        // Rounding must not leave a step just short of its end.
        step.tween->MoveTo(time >= step.end ? std::numeric_limits<double>::infinity() : time - step.start);
    }
}

void TweenSequence::LetGo() {
    // Drop and not Stop, so the steps' own WhenEnded does not run. The list is kept, as this may
    // come while Show is walking it.
    for (const Step& step : steps_) step.tween->Drop();
}

}  // namespace tarn
