#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace tarn {

enum class TypeKind {
    Void,
    Any,  // a Value
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Bytes,
    StringTable,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Rect,
    Enum,      // travels as an int
    Object,    // passed by identity
    Record,    // passed by copy
    List,      // arguments: the element
    Map,       // arguments: key, value
    Delegate,  // arguments: the result, then the parameters
    Event,     // arguments: the parameters
};

// The type of a field, parameter or result. TypeRefOf<T>() gives the one instance for a C++ type.
struct TypeRef {
    TypeKind kind;
    const std::type_info* native = nullptr;  // set for Enum, Object and Record
    std::vector<const TypeRef*> arguments;

    std::string ToString() const;
};

}  // namespace tarn
