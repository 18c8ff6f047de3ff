#pragma once

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_ref.h"
#include "engine/reflect/value.h"

namespace tarn {

// What a described member is for.
using MemberFlags = unsigned;
inline constexpr MemberFlags kStored = 1;    // scene files set it and instantiation copies it
inline constexpr MemberFlags kBound = 2;     // the script can use it
inline constexpr MemberFlags kReadOnly = 4;  // the script cannot assign it
// The first parameter is a `const TypeInfo&`, which the script gives as a type argument: Get<T>(key).
inline constexpr MemberFlags kGeneric = 8;
// Scene files set it but instantiation skips it: another way to write what a stored field holds.
inline constexpr MemberFlags kShorthand = 16;
// The last parameter is a std::vector, whose elements the script writes as separate arguments: Log(a, b, c).
inline constexpr MemberFlags kVariadic = 32;

// A call with its C++ types erased. `self` is null for a static member.
class Thunk {
public:
    using Call = Value (*)(const Thunk& thunk, Object* self, std::span<Value> arguments);

    Thunk() = default;
    template <class Pointer>
    Thunk(Call call, Pointer pointer) : call_(call) {
        static_assert(sizeof pointer <= sizeof pointer_);
        std::memcpy(pointer_, &pointer, sizeof pointer);
    }

    explicit operator bool() const { return call_ != nullptr; }
    Value operator()(Object* self, std::span<Value> arguments) const { return call_(*this, self, arguments); }

    // The function or member pointer that it was made with.
    template <class Pointer>
    Pointer Get() const {
        Pointer pointer;
        std::memcpy(&pointer, pointer_, sizeof pointer);
        return pointer;
    }

private:
    Call call_ = nullptr;
    char pointer_[16] = {};
};

// A data member, or a getter with or without a setter.
struct FieldInfo {
    std::string name;
    MemberFlags flags = 0;
    bool isStatic = false;
    const TypeRef* type = nullptr;
    Thunk getter, setter;

    Value Get(Object* self) const { return getter(self, {}); }
    void Set(Object* self, Value value) const;
};

struct ParameterInfo {
    const TypeRef* type;
    // A non-const reference to something that is not an Object: the call writes its argument back.
    bool isWrittenBack;
};

struct MethodInfo {
    std::string name;
    MemberFlags flags = 0;
    bool isStatic = false;
    const TypeRef* result = nullptr;
    std::vector<ParameterInfo> parameters;
    Thunk thunk;

    Value Invoke(Object* self, std::span<Value> arguments) const;
};

// The description of one type. The registry owns it.
class TypeInfo final : public Object {
public:
    enum class Kind { Class, Interface, Record, Enum, Static };

    std::string name;  // dots stand for namespaces
    Kind kind = Kind::Class;
    const std::type_info* native = nullptr;  // null for Static
    std::vector<const std::type_info*> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods, constructors;
    std::vector<std::pair<std::string, int>> enumerators;
    Object* (*create)() = nullptr;  // null without a public default constructor
    bool (*isInstance)(const Object&) = nullptr;

    // An error naming the type when it cannot be made.
    std::unique_ptr<Object> Create() const;
    bool IsInstance(const Object& object) const { return isInstance && isInstance(object); }
    bool DerivesFrom(const std::type_info& base) const;

    // These three take in the bases. The first two give null when nothing matches.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName, size_t parameterCount) const;
    const std::vector<const FieldInfo*>& StoredFields() const;

    std::string ToString() const override { return name; }

private:
    mutable std::vector<const FieldInfo*> storedFields_;
};

}  // namespace tarn
