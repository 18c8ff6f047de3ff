/*
 * Carries delegates and events across the border between native code and the script. A native
 * delegate leaves inside an Exported and a script's delegate enters inside an Imported; on the way
 * back each is unwrapped instead of wrapped again, so repeated crossings add no layers. Events do
 * not convert at all: they are reached through an EventView of the field, which turns listeners
 * and arguments into their native types. Calls from the Value side go through CallWithValues.
 */
#pragma once

#include <array>
#include <utility>

#include "engine/base/event.h"
#include "engine/reflect/value_traits.h"

// Delegates and events as Values. A delegate that crosses and comes back is the one that left.
namespace tarn {

// Declared by name for the specialization at the end; the full type must be known where those
// traits are used.
template <class... Args>
class SceneEvent;

namespace detail {

void CheckArgumentCount(size_t given, size_t expected);

// Calls a typed function with one Value for each parameter, and gives an empty Value for a void
// result.
template <class Result, class... Args, class Function>
Value CallWithValues(const Function& function, std::span<const Value> arguments) {
    // The count has to be checked first, since the expansion below indexes the span without a
    // check.
    CheckArgumentCount(arguments.size(), sizeof...(Args));
    return [&]<size_t... i>(std::index_sequence<i...>)->Value {
        if constexpr (std::is_void_v<Result>) {
            function(FromValue<Args>(arguments[i])...);
            return {};
        } else {
            return ToValue(function(FromValue<Args>(arguments[i])...));
        }
    }
    (std::index_sequence_for<Args...>());
}

template <class EventType, class... Args>
struct EventTraits {
    using Listener = typename EventType::Listener;

    struct EventView final : EventValue {
        EventView(Object* owner, EventType& field) : event(owner, field) {}
        void AddListener(const Value& listener) override {
            event->AddListener(FromValue<Listener>(listener));
        }
        void RemoveListener(const Value& listener) override {
            event->RemoveListener(FromValue<Listener>(listener));
        }
        void RemoveAllListeners() override { event->RemoveAllListeners(); }
        void Raise(std::span<const Value> arguments) override {
            CallWithValues<void, Args...>(*event, arguments);
        }
        // Gives the calls that a scene file can wire up. An event type without a `stored` member,
        // such as a plain Event, gives null.
        StoredCalls* Stored() override {
            if constexpr (requires { event->stored; }) return &event->stored;
            return nullptr;
        }

        Place<EventType> event;
    };

    static TypeRef Type() { return {TypeKind::Event, nullptr, {&TypeRefOf<Args>()...}}; }
    static Value View(Object* owner, EventType& field) {
        return std::shared_ptr<Object>(static_cast<Object*>(new EventView(owner, field)));
    }
};

}  // namespace detail

template <class Result, class... Args>
struct ValueTraits<Delegate<Result(Args...)>> {
    using Native = Delegate<Result(Args...)>;

    // A native delegate on its way out.
    struct Exported final : DelegateValue {
        explicit Exported(Native native) : delegate(std::move(native)) {}
        Value Invoke(std::span<const Value> arguments) override {
            return detail::CallWithValues<Result, Args...>(delegate, arguments);
        }
        bool Equals(const DelegateValue& other) const override {
            // The cast fails for a delegate of another signature or one from the script, and those
            // count as unequal.
            const auto* same = dynamic_cast<const Exported*>(&other);
            return same && same->delegate == delegate;
        }
        const void* Identity() const override { return delegate.GetBody(); }

        Native delegate;
    };

    // The script's on its way in.
    struct Imported final : Native::Body {
        explicit Imported(std::shared_ptr<DelegateValue> value) : target(std::move(value)) {}
        Result Call(Args... args) override {
            // Sized by the signature, so a delegate without parameters passes an empty span.
            const std::array<Value, sizeof...(Args)> arguments{tarn::ToValue(args)...};
            const Value result = target->Invoke(arguments);
            if constexpr (!std::is_void_v<Result>) return tarn::FromValue<Result>(result);
        }
        // Each crossing makes a new Imported, so the targets are compared and not the wrappers.
        // Otherwise a listener converted again for its removal could not match the one that was
        // added.
        bool Equals(const typename Native::Body& other) const override {
            const auto* same = dynamic_cast<const Imported*>(&other);
            return same && target->Equals(*same->target);
        }

        std::shared_ptr<DelegateValue> target;
    };

    // The result type comes first and the parameters follow; an event's type lists its parameters
    // alone.
    static TypeRef Type() {
        return {TypeKind::Delegate, nullptr, {&TypeRefOf<Result>(), &TypeRefOf<Args>()...}};
    }

    static Value ToValue(const Native& delegate) {
        // An empty delegate becomes an empty Value, and FromValue turns a null target back into an
        // empty delegate.
        if (!delegate) return {};
        if (const auto* imported = dynamic_cast<Imported*>(delegate.GetBody())) return imported->target;
        return std::shared_ptr<Object>(static_cast<Object*>(new Exported(delegate)));
    }

    static Native FromValue(const Value& value) {
        // This only recognizes an Exported of the same signature. One of another signature is
        // treated like any DelegateValue and wrapped, with its arguments converted at each call.
        if (const auto* exported = value.GetObject<Exported>()) return exported->delegate;
        auto target = tarn::FromValue<std::shared_ptr<DelegateValue>>(value);
        if (!target) return {};
        using Body = typename Native::Body;
        return Native(std::shared_ptr<Body>(static_cast<Body*>(new Imported(std::move(target)))));
    }
};

template <class... Args>
struct ValueTraits<Event<Args...>> : detail::EventTraits<Event<Args...>, Args...> {};

template <class... Args>
struct ValueTraits<SceneEvent<Args...>> : detail::EventTraits<SceneEvent<Args...>, Args...> {};

}  // namespace tarn
