/*
 * Turns passing time into calls of Show. Advance adds to elapsed_, MoveTo takes off the delay and
 * limits the result to the length, and ShowRuns splits that into a run and a time within it. A
 * sequence calls MoveTo directly and may go backwards. Since Show and the callbacks can stop the
 * tween, running_ is tested again after them.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace tarn {

// hasTarget_ remembers that there was a target, so that a destroyed one can be told from none. A
// negative duration becomes 0.
Tween::Tween(Object* target, float duration)
    : target_(target), hasTarget_(target != nullptr), duration_(duration > 0 ? duration : 0) {}

Tween& Tween::WithEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::WithLoops(int count, LoopStyle style) {
    loops_ = count < 0 ? kForever : std::max(count, 1);
    loopStyle_ = style;
    return *this;
}

Tween& Tween::InUnscaledTime() {
    unscaled_ = true;
    return *this;
}

Tween& Tween::EachStep(Action action) {
    eachStep_ = std::move(action);
    return *this;
}

Tween& Tween::WhenDone(Action action) {
    whenDone_ = std::move(action);
    return *this;
}

Tween& Tween::WhenEnded(Action action) {
    whenEnded_ = std::move(action);
    return *this;
}

void Tween::Stop() {
    // Copied because Drop empties the member. A second Stop then has no callback left to run.
    const Action whenEnded = whenEnded_;
    Drop();
    if (target_ || !hasTarget_) Guarded(whenEnded);
}

void Tween::Finish() {
    if (loops_ == kForever) return Stop();
    // Infinite time outlasts any delay, and MoveTo cuts it down to the length.
    Advance(std::numeric_limits<double>::infinity());
}

// Letting go of the callbacks also frees whatever they hold, which may be this tween's own proxy.
void Tween::Drop() {
    running_ = false;
    eachStep_ = whenDone_ = whenEnded_ = {};
    LetGo();
}

float Tween::Progress(float time) const {
    // With a duration of 0 the second test already holds at time 0, so nothing is divided by zero.
    return time < 0 ? 0 : time >= duration_ ? 1 : Eased(ease_, time / duration_);
}

double Tween::Length() const {
    // Comes before the loop test, so a tween without duration ends at its first step even if it
    // loops for ever.
    if (duration_ == 0) return 0;
    return loops_ == kForever ? std::numeric_limits<double>::infinity() : double(duration_) * loops_;
}

void Tween::Advance(double seconds) {
    try {
        MoveTo(elapsed_ += seconds);
    } catch (...) {
        Log::CurrentException();  // once, instead of in every frame
        Stop();
    }
}

void Tween::MoveTo(double time) {
    if (hasTarget_ && !target_) Drop();
    // With a delay of 1 and two runs of 2 seconds, time 0.5 gives -1, time 3.5 gives 2.5 and time
    // 9 gives 4. An unchanged position does nothing, so a finished step in a sequence does not
    // report its end again.
    const double position = time < delay_ ? -1 : std::min(time - delay_, Length());
    if (!running_ || position == position_) return;
    position_ = position;

    ShowRuns(position);
    Guarded(eachStep_);
    if (position < Length() || !running_) return;

    // Inside a sequence it stays alive, as the sequence may loop.
    running_ = inSequence_;
    Guarded(whenDone_);
    // Runs WhenEnded after WhenDone. If WhenDone has called Stop itself, the callback is already
    // gone and does not run twice.
    if (!inSequence_) Stop();
}

void Tween::ShowRuns(double position) {
    if (position < 0 || duration_ == 0) {
        run_ = 0;
        return Show(static_cast<float>(position));
    }
    const bool over = position >= Length();
    // The exact end belongs to the last run: for two runs of 2 seconds, position 4 would otherwise
    // open a third. Going back and forth, position 2.5 lies 0.5 into run 1 and shows time 1.5.
    const double run = over ? loops_ - 1 : std::floor(position / duration_);
    const auto showRun = [this](double number, float time) {
        const bool backwards = loopStyle_ == LoopStyle::BackAndForth && std::fmod(number, 2) == 1;
        if (running_) Show(backwards ? duration_ - time : time);
    };

    // The run that was under way is seen to its end, so that a sequence skips none of its steps.
    if (run > run_) {
        showRun(run_, duration_);
        // Back to "not begun", so that the steps of a sequence can play again in the next run.
        if (loopStyle_ == LoopStyle::Restart && running_) Show(-1);
    }
    run_ = run;
    showRun(run, over ? duration_ : static_cast<float>(position - run * duration_));
}

}  // namespace tarn
