#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace tarn {

// The service that owns the running tweens and steps them once a frame, in the order of their making.
class TweenRunner {
public:
    TweenRunner();

    void Add(std::shared_ptr<Tween> tween) { tweens_.push_back(std::move(tween)); }
    void StopAll(const Object& target);

private:
    void Step();

    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace tarn
