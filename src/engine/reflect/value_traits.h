/*
 * Maps a C++ type, at compile time, to the Value that carries it and the TypeRef that names it.
 * TypeRefOf, ToValue and FromValue hand over to the ValueTraits specialisation that matches the
 * type, and a class that none of them takes falls to the primary template at the end, as a record.
 * Polymorphic classes pass by identity and records by copy. A Value of the wrong kind ends in
 * detail::ThrowMismatch.
 */
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/reflect/value_objects.h"

// Conversions between C++ types and Values: here those of single values, in container_traits.h and
// delegate_traits.h the rest. A Value of the wrong type throws; none reads as an empty text, object or list.
namespace tarn {

// Specialisations give Type(), ToValue(const T&) and FromValue(const Value&).
template <class T>
struct ValueTraits;

template <class T>
const TypeRef& TypeRefOf() {
    // Removing const and references gives T and const T& the same instance. It is built on first
    // use and then stays, so other TypeRefs can point at it.
    static const TypeRef type = ValueTraits<std::remove_cvref_t<T>>::Type();
    return type;
}

template <class T>
Value ToValue(const T& value) {
    return ValueTraits<T>::ToValue(value);
}

// decltype(auto) keeps the reference that the traits of a polymorphic class return; plain auto
// would try to copy the object.
template <class T>
decltype(auto) FromValue(const Value& value) {
    return ValueTraits<std::remove_cvref_t<T>>::FromValue(value);
}

namespace detail {
// Being noreturn lets the readers end in this call without a return value.
[[noreturn]] void ThrowMismatch(const Value& value, const TypeRef& expected);
std::int64_t ReadInteger(const Value& value, std::int64_t min, std::int64_t max);
double ReadNumber(const Value& value);

template <class T, TypeKind kind>
struct ExactTraits {
    static TypeRef Type() { return {kind}; }
    static Value ToValue(const T& value) { return Value(value); }
    static T FromValue(const Value& value) {
        // Nothing is converted: an int does not read as a bool.
        if (const T* held = value.GetIf<T>()) return *held;
        // None gets past this only for types that own memory: it reads as "" for a std::string but
        // throws for a bool.
        if (std::is_trivially_copyable_v<T> || !value.IsNone()) ThrowMismatch(value, TypeRefOf<T>());
        return {};
    }
};

// Null for none; an error for an object of another type.
template <class T>
T* ReadObject(const Value& value) {
    T* object = value.GetObject<T>();
    // GetObject gives null both for none and for a wrong type, and IsNone tells them apart. A
    // destroyed object counts as none, so it reads as null.
    if (!object && !value.IsNone()) ThrowMismatch(value, {TypeKind::Object, &typeid(T)});
    return object;
}
}  // namespace detail

// clang-format off
template <> struct ValueTraits<bool> : detail::ExactTraits<bool, TypeKind::Bool> {};
template <> struct ValueTraits<std::string> : detail::ExactTraits<std::string, TypeKind::String> {};
template <> struct ValueTraits<Bytes> : detail::ExactTraits<Bytes, TypeKind::Bytes> {};
template <> struct ValueTraits<StringTable> : detail::ExactTraits<StringTable, TypeKind::StringTable> {};
template <> struct ValueTraits<Vector2> : detail::ExactTraits<Vector2, TypeKind::Vector2> {};
template <> struct ValueTraits<Vector3> : detail::ExactTraits<Vector3, TypeKind::Vector3> {};
template <> struct ValueTraits<Vector4> : detail::ExactTraits<Vector4, TypeKind::Vector4> {};
template <> struct ValueTraits<Quaternion> : detail::ExactTraits<Quaternion, TypeKind::Quaternion> {};
template <> struct ValueTraits<Color> : detail::ExactTraits<Color, TypeKind::Color> {};
template <> struct ValueTraits<Rect> : detail::ExactTraits<Rect, TypeKind::Rect> {};
// clang-format on

template <>
struct ValueTraits<void> {
    // There is no void value to carry, so this has no conversions.
    static TypeRef Type() { return {TypeKind::Void}; }
};

template <>
struct ValueTraits<Value> {
    static TypeRef Type() { return {TypeKind::Any}; }
    static Value ToValue(const Value& value) { return value; }
    static Value FromValue(const Value& value) { return value; }
};

// Views are read as copies, which last for the call that they are passed to.
template <>
struct ValueTraits<std::string_view> : ValueTraits<std::string> {
    // Hides the inherited ToValue, as a view does not turn into a std::string implicitly.
    // FromValue stays inherited and returns a std::string.
    static Value ToValue(std::string_view text) { return std::string(text); }
};

template <>
struct ValueTraits<ByteView> : ValueTraits<Bytes> {
    static Value ToValue(ByteView bytes) { return Bytes(bytes.begin(), bytes.end()); }
};

template <std::integral T>
struct ValueTraits<T> {
    // digits leaves out the sign bit: an int has 31 and fits, an unsigned int has 32 and travels
    // as a long.
    static constexpr bool kFitsInt = std::numeric_limits<T>::digits <= 31;
    // An unsigned 64-bit type has a larger maximum than ReadInteger can take, so the bound stops
    // at INT64_MAX.
    static constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);

    static TypeRef Type() { return {kFitsInt ? TypeKind::Int : TypeKind::Long}; }
    static Value ToValue(T value) {
        // The cast picks one Value constructor; an unsigned int, for one, would be ambiguous
        // between the number types.
        return static_cast<std::conditional_t<kFitsInt, int, std::int64_t>>(value);
    }
    static T FromValue(const Value& value) {
        // The limits are those of T, so 300 throws for an 8-bit unsigned type instead of wrapping
        // to 44.
        return static_cast<T>(detail::ReadInteger(value, std::numeric_limits<T>::min(), kMax));
    }
};

template <std::floating_point T>
struct ValueTraits<T> {
    static TypeRef Type() { return {std::same_as<T, float> ? TypeKind::Float : TypeKind::Double}; }
    static Value ToValue(T value) { return value; }
    // Integers are accepted as well, so an int 3 reads as 3.0. A double read as a float loses
    // precision without an error.
    static T FromValue(const Value& value) { return static_cast<T>(detail::ReadNumber(value)); }
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct ValueTraits<T> {
    static TypeRef Type() { return {TypeKind::Enum, &typeid(T)}; }
    static Value ToValue(T value) { return static_cast<int>(value); }
    // Any int in range is accepted, whether or not an enumerator has that number. Without tarn::
    // the name would mean this method.
    static T FromValue(const Value& value) { return static_cast<T>(tarn::FromValue<int>(value)); }
};

// For texts, bytes and tables that may be none.
template <class T>
struct ValueTraits<std::optional<T>> {
    // The TypeRef is that of T, so it does not show that the value may be none.
    static TypeRef Type() { return ValueTraits<T>::Type(); }
    static Value ToValue(const std::optional<T>& value) { return value ? tarn::ToValue(*value) : Value(); }
    static std::optional<T> FromValue(const Value& value) {
        // Testing for none first keeps it apart from an empty text: none gives nullopt, "" gives
        // an optional that holds "".
        return value.IsNone() ? std::nullopt : std::optional<T>(tarn::FromValue<T>(value));
    }
};

// An Object, or an interface that Objects implement.
template <class T>
concept Identity = std::is_polymorphic_v<T>;

// A reference is never empty, so none throws.
template <Identity T>
struct ValueTraits<T> {
    static TypeRef Type() { return {TypeKind::Object, &typeid(T)}; }
    // The dynamic_cast reaches the Object from an interface that may not derive from it; for
    // something that is no Object it gives null, hence none.
    static Value ToValue(const T& object) { return dynamic_cast<Object*>(const_cast<T*>(&object)); }
    // Returns the object itself. The Value may be its only owner, so it must outlive the use of
    // the reference.
    static T& FromValue(const Value& value) {
        T* object = value.GetObject<T>();
        if (!object) detail::ThrowMismatch(value, Type());
        return *object;
    }
};

template <Identity T>
struct ValueTraits<T*> {
    static TypeRef Type() { return {TypeKind::Object, &typeid(T)}; }
    static Value ToValue(T* object) { return object ? tarn::ToValue(*object) : Value(); }
    static T* FromValue(const Value& value) { return detail::ReadObject<T>(value); }
};

template <class T>
struct ValueTraits<Ref<T>> : ValueTraits<T*> {
    static Value ToValue(const Ref<T>& object) { return object; }
    static Ref<T> FromValue(const Value& value) { return detail::ReadObject<T>(value); }
};

template <class T>
struct ValueTraits<std::shared_ptr<T>> : ValueTraits<T*> {
    static Value ToValue(const std::shared_ptr<T>& object) { return ValueTraits<T*>::ToValue(object.get()); }
    static std::shared_ptr<T> FromValue(const Value& value) {
        // ReadObject comes first for its error on a wrong type. An object of the right type that
        // no shared pointer owns gives null.
        return detail::ReadObject<T>(value) ? value.GetShared<T>() : nullptr;
    }
};

// Whatever else is described is a record: a plain struct that is copied.
template <class T>
struct ValueTraits {
    static_assert(std::is_class_v<T>, "This type cannot be a Value");

    static TypeRef Type() { return {TypeKind::Record, &typeid(T)}; }
    // The handle in the Value takes a share of the new RecordValue, which keeps it alive after
    // this pointer is gone. Copies of the Value share that one record.
    static Value ToValue(const T& record) { return std::make_shared<RecordValue<T>>(record); }
    static T FromValue(const Value& value) {
        const auto* held = value.GetObject<RecordValue<T>>();
        // Unlike a pointer, a record has no empty form, so none throws too.
        if (!held) detail::ThrowMismatch(value, Type());
        return held->record;
    }
};

}  // namespace tarn

#include "engine/reflect/container_traits.h"
#include "engine/reflect/delegate_traits.h"
