#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type_info.h"

// What the proxy generator and the interpreter must agree on. The proxy assembly carries a manifest of
// these keys, one a line, and calls members by their place in it; the host matches it to its own
// descriptions.
namespace tarn {

// A proxy passes the result and each argument in a slot of its own.
inline constexpr size_t kMaxCallSlots = 10;

// These have the same layout on both sides, and so do enumerations.
inline constexpr TypeKind kPlainKinds[] = {TypeKind::Bool,    TypeKind::Int,     TypeKind::Long,
                                           TypeKind::Float,   TypeKind::Double,  TypeKind::Vector2,
                                           TypeKind::Vector3, TypeKind::Vector4, TypeKind::Quaternion,
                                           TypeKind::Color,   TypeKind::Rect};

// A written-back array, list or map is edited in place; any other such parameter is `out` in the script.
inline bool IsOut(const ParameterInfo& parameter) {
    const TypeKind kind = parameter.type->kind;
    return parameter.isWrittenBack && kind != TypeKind::Bytes && kind != TypeKind::List &&
           kind != TypeKind::Map;
}

// One call that the script can make.
struct BoundMember {
    enum class Role { Getter, Setter, Method, Constructor };

    const TypeInfo* owner;
    Role role;
    // A setter takes the new value. A constructor's result is void: the new object goes to the calling proxy.
    MethodInfo call;

    bool HasResult() const { return call.result->kind != TypeKind::Void; }
    // "Owner.member", for messages.
    std::string Name() const;
    std::string Key() const;
};

// The type's own, without those of its bases. A field's setter follows its getter.
std::vector<BoundMember> BoundMembersOf(const TypeInfo& type);

// The keys of the script's classes: that of a native type; the proxy made for an object that is known only
// by an interface; the live view of a native list or map.
std::string ClassKey(const TypeRef& type);
std::string ProxyKey(const TypeInfo& type);
std::string StandInKey(const TypeInfo& interface);
std::string ViewKey(const TypeRef* key, const TypeRef& element);

}  // namespace tarn
