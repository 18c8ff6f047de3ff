#pragma once

#include "engine/base/delegate.h"
#include "engine/tween/ease.h"

namespace tarn {

enum class LoopStyle { Restart, BackAndForth };

// A change spread over time; tweens.h makes them. It starts by itself, reads its start value at its first
// step, and belongs to the engine until it ends, so hold one with a Ref. When its target is destroyed it ends
// without any callback. A callback may start, stop or finish any tween. Main thread only.
//
//   fade_ = Tweens::Scale(GetTransform(), Vector3(0), 0.3f).WhenDone({this, &Panel::Hide});
//   if (fade_) fade_->Stop();
class Tween : public Object {
public:
    static constexpr int kForever = -1;

    // OutQuad unless set.
    Tween& WithEase(Ease ease);
    Tween& WithDelay(float seconds);
    // `count` runs in all, or kForever.
    Tween& WithLoops(int count, LoopStyle style = LoopStyle::Restart);
    Tween& InUnscaledTime();

    Tween& EachStep(Action action);
    // When it has reached its end.
    Tween& WhenDone(Action action);
    // After that, and also when it is stopped.
    Tween& WhenEnded(Action action);

    bool IsRunning() const { return running_; }
    // Ends it where it is.
    void Stop();
    // Takes it to its end now. One that loops for ever is only stopped.
    void Finish();

protected:
    // A null target is none; the tween then always runs to its end.
    Tween(Object* target, float duration);

    // Shows the state at `time` into one run. A negative time stands for "not begun".
    virtual void Show(float time) = 0;
    // It has ended, and lets go of whatever Show needs. This may come from inside Show.
    virtual void LetGo() = 0;
    // The eased share of one run that is over at `time`.
    float Progress(float time) const;

private:
    friend class TweenRunner;
    friend class TweenSequence;

    // Without the delay.
    double Length() const;
    void MoveTo(double time);
    void ShowRuns(double position);
    void Advance(double seconds);
    void Drop();

    Ref<Object> target_;
    bool hasTarget_;
    float duration_, delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopStyle loopStyle_ = LoopStyle::Restart;
    Action eachStep_, whenDone_, whenEnded_;
    double elapsed_ = 0, position_ = -1, run_ = 0;
    bool unscaled_ = false, running_ = true, inSequence_ = false;
};

}  // namespace tarn
