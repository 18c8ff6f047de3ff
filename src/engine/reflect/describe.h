#pragma once

#include "engine/reflect/scene_event.h"
#include "engine/reflect/thunks.h"
#include "engine/reflect/type_registry.h"

// The builder with which each folder's types.cpp describes its types:
//
//   types.Describe<Ship, Component>("Ship")
//       .Field("speed", &Ship::speed)                                   set by scene files
//       .Field("onSunk", &Ship::onSunk, kBound)                         used by the script
//       .Property("heading", &Ship::Heading, &Ship::SetHeading, kStored | kBound)
//       .Method("Sink", &Ship::Sink, kBound)
//       .Method("Fire", [](Ship& ship, int gun) { ship.Fire(gun); }, kBound);   one overload of several
//
// Wherever a member function fits, so does a lambda without captures that takes the object first.
namespace tarn {

// The part of the builder that needs no types.
class TypeBuilderBase {
protected:
    explicit TypeBuilderBase(TypeInfo& type) : type_(type) {}

    void Add(std::string_view name, FieldInfo field, MemberFlags flags);
    void Add(std::string_view name, MethodInfo method, MemberFlags flags);
    void AddProperty(std::string_view name, const MethodInfo& getter, Thunk setter, MemberFlags flags);
    void AddConstructor(MethodInfo constructor);

private:
    TypeInfo& type_;
};

template <class T>
class TypeBuilder : TypeBuilderBase {
public:
    explicit TypeBuilder(TypeInfo& type) : TypeBuilderBase(type) {}

    // A list, map or event is read as a live view of the field.
    template <class Member, class Class>
    TypeBuilder& Field(std::string_view name, Member Class::*field, MemberFlags flags = kStored) {
        Add(name, detail::Accessor<T, decltype(field), Member>::Describe(field), flags);
        return *this;
    }

    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter, MemberFlags flags) {
        AddProperty(name, Call(getter), Call(setter).thunk, flags);
        return *this;
    }

    template <class Getter>
    TypeBuilder& Property(std::string_view name, Getter getter, MemberFlags flags) {
        AddProperty(name, Call(getter), {}, flags);
        return *this;
    }

    // Without kBound it can still be called by name, from a scene's event or by CallByName.
    template <class Function>
    TypeBuilder& Method(std::string_view name, Function function, MemberFlags flags = 0) {
        Add(name, Call(function), flags);
        return *this;
    }

    template <class Member>
    TypeBuilder& StaticField(std::string_view name, Member* field, MemberFlags flags) {
        Add(name, detail::Accessor<void, Member*, Member>::Describe(field), flags);
        return *this;
    }

    template <class Getter, class Setter>
    TypeBuilder& StaticProperty(std::string_view name, Getter getter, Setter setter, MemberFlags flags) {
        AddProperty(name, StaticCall(getter), StaticCall(setter).thunk, flags);
        return *this;
    }

    template <class Getter>
    TypeBuilder& StaticProperty(std::string_view name, Getter getter, MemberFlags flags) {
        AddProperty(name, StaticCall(getter), {}, flags);
        return *this;
    }

    template <class Function>
    TypeBuilder& StaticMethod(std::string_view name, Function function, MemberFlags flags) {
        Add(name, StaticCall(function), flags);
        return *this;
    }

    // A constructor for the script; the new object is owned by a shared pointer.
    template <class... Args>
    TypeBuilder& Constructor() {
        return Constructor([](Args... args) { return std::make_shared<T>(std::forward<Args>(args)...); });
    }

    // The same through a function that returns the object.
    template <class Factory>
    TypeBuilder& Constructor(Factory factory) {
        AddConstructor(StaticCall(factory));
        return *this;
    }

private:
    template <class Function>
    static MethodInfo Call(Function function) {
        return detail::DescribeCall<T>(detail::AsPointer(function));
    }

    template <class Function>
    static MethodInfo StaticCall(Function function) {
        return detail::DescribeStaticCall(detail::AsPointer(function));
    }
};

template <class T, class... Bases>
TypeBuilder<T> TypeRegistry::Describe(std::string_view name) {
    static_assert((std::derived_from<T, Bases> && ...));
    constexpr bool isObject = std::derived_from<T, Object>;
    constexpr bool isRecord = !std::is_polymorphic_v<T>;
    using Held = std::conditional_t<isRecord, RecordValue<T>, T>;
    using Kind = TypeInfo::Kind;

    TypeInfo& type = Add(name,
                         isObject   ? Kind::Class
                         : isRecord ? Kind::Record
                                    : Kind::Interface,
                         &typeid(T));
    if constexpr (sizeof...(Bases) > 0) type.bases = {&typeid(Bases)...};
    type.isInstance = [](const Object& object) {
        const Object* any = &object;
        return dynamic_cast<const Held*>(any) != nullptr;
    };
    if constexpr ((isObject || isRecord) && std::is_default_constructible_v<T>) {
        type.create = []() -> Object* { return new Held(); };
    }
    return TypeBuilder<T>(type);
}

}  // namespace tarn
