#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace tarn {

// Tweens, pauses and calls on one time line. Fill it before its first step. A tween that is handed to it
// must be set up already and not yet begun; from then on the sequence alone moves it. Its own ease is unused.
class TweenSequence final : public Tween {
public:
    explicit TweenSequence(Object* target) : Tween(target, 0) {}

    TweenSequence& Then(Tween& tween);
    // Starts together with the step before it.
    TweenSequence& Alongside(Tween& tween);
    TweenSequence& ThenWait(float seconds);
    TweenSequence& ThenCall(Action action);

private:
    struct Step {
        float start, end;
        std::shared_ptr<Tween> tween;
    };

    TweenSequence& Add(float start, Tween& tween);
    void Show(float time) override;
    void LetGo() override;

    std::vector<Step> steps_;
    float shown_ = -1;
};

}  // namespace tarn
