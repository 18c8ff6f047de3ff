/*
 * Hands a UI event to two sets of receivers: first the methods that matching scene entries name,
 * then the listeners added in code for that kind.
 */
#include "engine/ui/widgets/event_trigger.h"

namespace tarn {

void EventTrigger::AddListener(UiEventKind kind, ActionOf<EventData&> listener) {
    listeners_[kind].AddListener(std::move(listener));
}

void EventTrigger::Raise(UiEventKind kind, EventData& data) {
    // The matches are gathered before a call is made, so a method that changes `entries` does not
    // disturb the loop.
    StoredCalls stored;
    for (const Entry& entry : entries) {
        if (entry.on == kind) stored.calls.push_back({entry.target, entry.method});
    }
    stored.Invoke(std::array{ToValue(data)});
    if (const auto found = listeners_.find(kind); found != listeners_.end()) found->second(data);
}

}  // namespace tarn
