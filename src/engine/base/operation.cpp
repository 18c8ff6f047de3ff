#include "engine/base/operation.h"

namespace tarn {

void Operation::WhenDone(Action callback) {
    if (done_) {
        callback();
    } else {
        finished_.AddListener(std::move(callback));
    }
}

void Operation::Finish(std::string error) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);

    const auto self = weak_from_this().lock();  // a callback may drop the last other owner
    finished_.RaiseGuarded();
    finished_.RemoveAllListeners();
}

}  // namespace tarn
