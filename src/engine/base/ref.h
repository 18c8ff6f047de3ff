#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/base/object.h"

namespace tarn {

class RefBase {
public:
    explicit operator bool() const { return Target() != nullptr; }
    // All empty handles are equal, also those whose object has gone.
    bool operator==(const RefBase& other) const { return Target() == other.Target(); }
    bool operator==(std::nullptr_t) const { return !Target(); }
    bool operator==(const Object* object) const { return Target() == object; }

protected:
    RefBase() = default;
    explicit RefBase(const Object* object)
        : slot_(object ? object->Slot() : nullptr), generation_(slot_ ? slot_->generation : 0) {}

    Object* Target() const { return slot_ && slot_->generation == generation_ ? slot_->object : nullptr; }
    [[noreturn]] void ThrowEmpty(const std::type_info& type) const;

private:
    HandleSlot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

// A handle that owns nothing. It reads as empty once its object is destroyed, and throws when used then.
// T is an Object, or an interface that an Object implements.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(AsObject(object)) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::derived_from<U, T>) : RefBase(other) {}

    // Null when empty. The memory behind a scene's object lasts until the end of the frame.
    T* Get() const {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }

    T& operator*() const {
        T* object = Get();
        if (!object) ThrowEmpty(typeid(T));
        return *object;
    }
    T* operator->() const { return &**this; }

    // Empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

private:
    static const Object* AsObject(T* object) {
        if constexpr (std::derived_from<T, Object>) {
            return object;
        } else {
            return dynamic_cast<const Object*>(object);
        }
    }
};

}  // namespace tarn
