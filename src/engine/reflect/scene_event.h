#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/value_traits.h"

namespace tarn {

// The listeners that a scene file gives an event: described methods, called by name.
class StoredCalls {
public:
    struct Call {
        Ref<Object> target;
        std::string method;
        std::optional<Value> argument;  // given in place of the event's own
    };

    // A method without parameters is called without the arguments.
    void Invoke(std::span<const Value> arguments) const;

    std::vector<Call> calls;
};

// An event that a scene file can wire up. Those stored calls come first, and RemoveAllListeners leaves them.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    void operator()(Args... args) const {
        if (!stored.calls.empty()) stored.Invoke(std::array<Value, sizeof...(Args)>{ToValue(args)...});
        Event<Args...>::operator()(args...);
    }

    StoredCalls stored;
};

}  // namespace tarn
