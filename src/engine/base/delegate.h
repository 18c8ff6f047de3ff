#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/ref.h"

namespace tarn {

template <class Signature>
class Delegate;

// A callback that can be compared: two are equal when function and target are, and a lambda equals only
// the copies of its own delegate. When the target is an Object that has been destroyed, a call does nothing
// (or throws, where it has to give a result).
//
//   Action a = {this, &Ship::Sink};            a member function
//   Action b = {this, [this] { Sink(); }};     a lambda that must not outlive `this`
//   Action c = [] { ... };                     a lambda or free function that needs no such guard
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    class Body {
    public:
        virtual ~Body() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Body& other) const { return this == &other; }
        virtual bool IsExpired() const { return false; }
    };

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    explicit Delegate(std::shared_ptr<Body> body) : body_(std::move(body)) {}

    template <class Function>
    requires(!std::same_as<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
        Delegate(Function function)
        : body_(static_cast<Body*>(new Unbound<Function>(std::move(function)))) {}

    template <class Target, class Function>
    Delegate(Target* target, Function function)
        : body_(static_cast<Body*>(new Bound<Target, Function>(target, std::move(function)))) {}

    explicit operator bool() const { return body_ != nullptr; }
    bool IsExpired() const { return body_ && body_->IsExpired(); }
    Body* GetBody() const { return body_.get(); }

    bool operator==(const Delegate& other) const {
        return body_ == other.body_ || (body_ && other.body_ && body_->Equals(*other.body_));
    }

    // Calling an empty delegate does nothing, or throws where it has to give a result.
    Result operator()(Args... args) const {
        const auto body = body_;  // the callee may reassign this delegate
        if (!body) return Absent();
        return body->Call(std::forward<Args>(args)...);
    }

private:
    static Result Absent() {
        if constexpr (!std::is_void_v<Result>) throw Error("The delegate is empty or its target is gone");
    }

    template <class Function>
    struct Unbound final : Body {
        explicit Unbound(Function f) : function(std::move(f)) {}
        Result Call(Args... args) override {
            return static_cast<Result>(function(std::forward<Args>(args)...));
        }
        bool Equals(const Body& other) const override {
            if constexpr (std::is_pointer_v<Function>) {
                const auto* same = dynamic_cast<const Unbound*>(&other);
                return same && same->function == function;
            }
            return this == &other;
        }

        Function function;
    };

    template <class Target, class Function>
    struct Bound final : Body {
        static constexpr bool kIsMember = std::is_member_function_pointer_v<Function>;
        static constexpr bool kIsGuarded = std::derived_from<Target, Object>;
        static_assert(kIsMember || kIsGuarded, "Only an Object can guard a lambda");

        Bound(Target* t, Function f) : target(t), function(std::move(f)) {}
        Result Call(Args... args) override {
            if (IsExpired()) return Absent();
            if constexpr (kIsMember) {
                return static_cast<Result>(((*target).*function)(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>(function(std::forward<Args>(args)...));
            }
        }
        bool Equals(const Body& other) const override {
            if constexpr (kIsMember) {
                const auto* same = dynamic_cast<const Bound*>(&other);
                return same && same->target == target && same->function == function;
            }
            return this == &other;
        }
        bool IsExpired() const override { return !target; }

        std::conditional_t<kIsGuarded, Ref<Target>, Target*> target;
        Function function;
    };

    std::shared_ptr<Body> body_;
};

using Action = Delegate<void()>;

template <class... Args>
using ActionOf = Delegate<void(Args...)>;

}  // namespace tarn
