/*
 * Steps the tweens by the frame's scaled or unscaled time and afterwards drops those that have
 * ended or joined a sequence. Callbacks may add tweens during a pass, so the loops go by index up
 * to the count at the start.
 */
#include "engine/tween/tween_runner.h"

#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/time.h"

namespace tarn {

TweenRunner::TweenRunner() {
    Service<FrameLoop>().Add(FramePhase::Tweens, {this, &TweenRunner::Step});
}

void TweenRunner::StopAll(const Object& target) {
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // Stop leaves the list as it is; the next Step removes the entry.
        if (tweens_[i]->target_ == &target) tweens_[i]->Stop();
    }
}

void TweenRunner::Step() {
    // What a callback starts has its first step in the next frame.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // Refers to the tween and not to its slot, which may move when a callback adds another.
        Tween& tween = *tweens_[i];
        if (!tween.inSequence_) tween.Advance(tween.unscaled_ ? Time::UnscaledDelta() : Time::Delta());
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->running_ || tween->inSequence_; });
}

}  // namespace tarn
