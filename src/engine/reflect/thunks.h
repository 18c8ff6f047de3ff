/*
 * Reduces every member pointer, function and captureless lambda to a Thunk with one uniform
 * signature: an object and a span of Values in, a Value out. Caller does this for calls and
 * Accessor for data; each pairs a static function with the pointer it was given, and that function
 * reads the pointer back with the exact type it was stored as. On a call, Self finds the typed
 * object, Argument converts each Value, and the result is converted back. A void T stands for a
 * static member, which has no object.
 */
#pragma once

#include <tuple>
#include <type_traits>

#include "engine/reflect/type_info.h"
#include "engine/reflect/value_traits.h"

// Turns typed member and function pointers into Thunks, for describe.h.
namespace tarn::detail {

[[noreturn]] void ThrowWrongSelf(const Object* self, const std::type_info& expected);

// Finds the T behind an Object. A polymorphic T is reached by a cast, while a plain record sits
// inside a RecordValue, and the reference is to that held record, so changes to it last. A null or
// mismatched self throws.
template <class T>
T& Self(Object* self) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (T* object = dynamic_cast<T*>(self)) return *object;
    } else {
        if (auto* held = dynamic_cast<RecordValue<T>*>(self)) return held->record;
    }
    ThrowWrongSelf(self, typeid(T));
}

// Parameters such as `float&`, through which a function hands something back. References to
// polymorphic types are left out, as they stand for the object itself.
template <class T>
concept WrittenBack = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> &&
                      !std::is_polymorphic_v<std::remove_reference_t<T>>;

template <class T>
struct Argument {
    explicit Argument(Value& value) : source(value) {}
    // The return type is the one FromValue has, so a reference is passed on without a copy.
    decltype(auto) Get() const { return FromValue<T>(source); }

    Value& source;
};

// Gives the function a local copy to write to and stores it in the caller's Value afterwards. With
// a `float&` parameter and an empty Value, the copy starts at 0; if the function sets it to 2.5,
// the Value holds 2.5 after the call.
template <WrittenBack T>
struct Argument<T> {
    using Plain = std::remove_reference_t<T>;

    explicit Argument(Value& value) : source(value), copy(value.IsNone() ? Plain{} : FromValue<T>(value)) {}
    ~Argument() { source = ToValue(copy); }
    Plain& Get() { return copy; }

    Value& source;
    Plain copy;
};

// Calls `Pointer` on a T, or without a target when T is void.
template <class T, class Pointer, class Result, class... Args>
struct Caller {
    // The object is looked up as T, the described type, even when the member pointer belongs to a
    // base of it.
    static Result Call(Pointer pointer, [[maybe_unused]] Object* self, Args... args) {
        if constexpr (std::is_void_v<T>) {
            return pointer(std::forward<Args>(args)...);
        } else if constexpr (std::is_member_pointer_v<Pointer>) {
            return (Self<T>(self).*pointer)(std::forward<Args>(args)...);
        } else {
            return pointer(Self<T>(self), std::forward<Args>(args)...);
        }
    }

    template <size_t... i>
    static Value Unpack(Pointer pointer, Object* self, [[maybe_unused]] Value* values,
                        std::index_sequence<i...>) {
        if constexpr (std::is_void_v<Result>) {
            // The Arguments are temporaries of this whole expression, so they outlive the call,
            // and their destructors write back what the function left in the copies.
            Call(pointer, self, Argument<Args>(values[i]).Get()...);
            return {};
        } else {
            return ToValue(Call(pointer, self, Argument<Args>(values[i]).Get()...));
        }
    }

    // Does not check the number of values; MethodInfo::Invoke does that before it calls the thunk.
    static Value Enter(const Thunk& thunk, Object* self, std::span<Value> values) {
        return Unpack(thunk.Get<Pointer>(), self, values.data(), std::index_sequence_for<Args...>());
    }

    static MethodInfo Describe(Pointer pointer) {
        // The name and flags stay blank here, for TypeBuilderBase to fill in.
        return {{},
                0,
                std::is_void_v<T>,
                &TypeRefOf<Result>(),
                {ParameterInfo{&TypeRefOf<Args>(), WrittenBack<Args>}...},
                Thunk(&Enter, pointer)};
    }
};

template <class T, class Result, class Class, class... Args>
MethodInfo DescribeCall(Result (Class::*method)(Args...)) {
    return Caller<T, decltype(method), Result, Args...>::Describe(method);
}

template <class T, class Result, class Class, class... Args>
MethodInfo DescribeCall(Result (Class::*method)(Args...) const) {
    return Caller<T, decltype(method), Result, Args...>::Describe(method);
}

// The first parameter is the object and is dropped from Args: a lambda taking `(Ship&, int)` is
// described as a method with one parameter.
template <class T, class Result, class Target, class... Args>
MethodInfo DescribeCall(Result (*function)(Target, Args...)) {
    return Caller<T, decltype(function), Result, Args...>::Describe(function);
}

template <class Result, class... Args>
MethodInfo DescribeStaticCall(Result (*function)(Args...)) {
    return Caller<void, decltype(function), Result, Args...>::Describe(function);
}

// A lambda without captures becomes its function pointer.
template <class Function>
auto AsPointer(Function function) {
    if constexpr (std::is_class_v<Function>) {
        // The plus sign forces the conversion to a function pointer, which the templates above
        // need to deduce the signature. A lambda with captures does not compile here.
        return +function;
    } else {
        return function;
    }
}

// Reads and writes a data member of T, or a static variable when T is void.
template <class T, class Pointer, class Field>
struct Accessor {
    static Field& Locate(const Thunk& thunk, [[maybe_unused]] Object* self) {
        if constexpr (std::is_void_v<T>) {
            return *thunk.Get<Pointer>();
        } else {
            return Self<T>(self).*thunk.Get<Pointer>();
        }
    }

    static Value Read(const Thunk& thunk, Object* self, std::span<Value>) {
        Field& field = Locate(thunk, self);
        // Types whose traits have a View, such as lists, maps and events, are read in place; any
        // other field is read as a converted value.
        if constexpr (requires { ValueTraits<std::remove_const_t<Field>>::View(self, field); }) {
            return ValueTraits<Field>::View(self, field);
        } else {
            return ToValue(field);
        }
    }

    static Value Write(const Thunk& thunk, Object* self, std::span<Value> values) {
        Locate(thunk, self) = FromValue<Field>(values[0]);
        return {};
    }

    static FieldInfo Describe(Pointer pointer) {
        FieldInfo field{{}, 0, std::is_void_v<T>, &TypeRefOf<Field>(), Thunk(&Read, pointer)};
        // A const field, or one of a type that cannot be copied, gets no setter and so is
        // read-only.
        if constexpr (std::is_copy_assignable_v<Field>) field.setter = Thunk(&Write, pointer);
        return field;
    }
};

}  // namespace tarn::detail
