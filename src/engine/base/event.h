#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/log.h"

namespace tarn {

// An ordered list of listeners. Raising it calls exactly those that were listed when it began, so a
// listener may edit the list or destroy the event. Raising allocates nothing. One thread at a time.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { RemoveAllListeners(); }

    void AddListener(Listener listener) {
        if (!listener) return;
        auto& listeners = Edit();
        std::erase_if(listeners, [](const Listener& old) { return old.IsExpired(); });
        listeners.push_back(std::move(listener));
    }

    // Takes out the last listener that equals this one.
    void RemoveListener(const Listener& listener) {
        if (IsEmpty()) return;
        auto& listeners = Edit();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }

    void RemoveAllListeners() { Drop(std::exchange(list_, nullptr)); }
    bool IsEmpty() const { return !list_ || list_->listeners.empty(); }

    // A listener's exception passes to the caller, and the listeners after it are not called.
    void operator()(Args... args) const {
        ForEach([&](auto& listener) { listener.Call(args...); });
    }

    // A listener's exception is logged, and the others are still called.
    void RaiseGuarded(Args... args) const {
        ForEach([&](auto& listener) { Guarded([&] { listener.Call(args...); }); });
    }

private:
    // Shared between the event and the raises under way; an edit copies it while it is shared.
    struct List {
        std::vector<Listener> listeners;
        int users = 1;
    };

    [[gnu::noinline]] static void Free(List* list) { delete list; }
    static void Drop(List* list) {
        if (list && --list->users == 0) Free(list);
    }

    std::vector<Listener>& Edit() {
        if (!list_) list_ = new List;
        if (list_->users > 1) Drop(std::exchange(list_, new List{list_->listeners}));
        return list_->listeners;
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        if (!list_) return;
        struct Use {
            List* list;
            ~Use() { Drop(list); }
        } use{list_};
        ++use.list->users;
        for (const Listener& listener : use.list->listeners) visit(*listener.GetBody());
    }

    List* list_ = nullptr;
};

}  // namespace tarn
