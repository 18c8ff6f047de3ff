#pragma once

#include <map>

#include "engine/base/delegate.h"
#include "engine/scene/component.h"

namespace tarn {

// Sits beside an animator and hands its clips' events to actions. Clips call its methods by name.
class AnimEvent final : public Component {
public:
    Action callBack_1, callBack_2, callBack_3, callBack_4, callBack_5;

    void SetEvent(int index, Action action) { callBack[index] = std::move(action); }
    // Clips are shared, so an index that only another unit has registered is no mistake.
    void Event(int index) const {
        if (const auto found = callBack.find(index); found != callBack.end()) found->second();
    }

    void AnimEvent_1() const { callBack_1(); }
    void AnimEvent_2() const { callBack_2(); }
    void AnimEvent_3() const { callBack_3(); }
    void AnimEvent_4() const { callBack_4(); }
    void AnimEvent_5() const { callBack_5(); }

private:
    std::map<int, Action> callBack;
};

}  // namespace tarn
