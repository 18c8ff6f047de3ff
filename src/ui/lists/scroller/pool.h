/*
 * Hands out waiting objects and makes a new one only when none is left; the derived class decides
 * how.
 */
#pragma once

#include <deque>

#include "engine/base/ref.h"

namespace tarn::LinearScroller {

// Spare objects, reused first in, first out.
template <class T>
class Pool {
public:
    explicit Pool(Ref<T> original) : Original(original) {}
    virtual ~Pool() = default;

    int Count() const { return static_cast<int>(_queue.size()); }

    T& Get(bool& isNew) {
        // Objects may have been destroyed while they waited. Dropping them first keeps front()
        // from giving a dead one.
        std::erase(_queue, nullptr);
        isNew = _queue.empty();
        if (isNew) return CreateNewInstance();
        T& item = *_queue.front();
        _queue.pop_front();
        return item;
    }
    T& Get() {
        bool isNew = false;
        return Get(isNew);
    }
    virtual void Return(T& item) { _queue.emplace_back(item); }

    const Ref<T> Original;

private:
    virtual T& CreateNewInstance() = 0;

    std::deque<Ref<T>> _queue;
};

}  // namespace tarn::LinearScroller
