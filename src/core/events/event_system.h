#pragma once

#include <map>

#include "core/events/event_id.h"
#include "engine/base/event.h"
#include "engine/reflect/value.h"

namespace tarn::TFW {

// The event bus. One id with none, one and two arguments names three different events. Handlers are called
// at once, in the order of their registration; one that throws ends the broadcast. Main thread only.
class EventSystem final : public Object {
public:
    using Handler0 = Action;
    using Handler1 = ActionOf<const Value&>;
    using Handler2 = ActionOf<const Value&, const Value&>;

    // Drops every handler.
    void Init();

    // A member function fits all three until its type is named: Handler1(this, &System::OnBuffer).
    void RegisterEvent(int eventID, Handler0 handler);
    void RegisterEvent(int eventID, Handler1 handler);
    void RegisterEvent(int eventID, Handler2 handler);

    // Takes out the last registration of an equal handler.
    void UnRegisterEvent(int eventID, const Handler0& handler);
    void UnRegisterEvent(int eventID, const Handler1& handler);
    void UnRegisterEvent(int eventID, const Handler2& handler);

    void Broadcast(int eventID) const;
    void Broadcast(int eventID, const Value& obj) const;
    void Broadcast(int eventID, const Value& obj, const Value& obj2) const;

private:
    std::map<int, Event<>> systemAction0;
    std::map<int, Event<const Value&>> systemAction1;
    std::map<int, Event<const Value&, const Value&>> systemAction2;
};

}  // namespace tarn::TFW
