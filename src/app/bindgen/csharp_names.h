#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_registry.h"

namespace tarn::bindgen {

// A name that C# accepts: a keyword gets an "@", and every other character becomes "_".
std::string Identifier(std::string_view name);

// Where a described type is declared.
struct Placement {
    std::string space;               // "Tarn" and the dotted prefix, up to the first piece that is a class
    std::vector<std::string> outer;  // the classes that it is nested in
    std::string name;

    std::string FullName() const;
};

// The C# for native types. It remembers every type that it was asked for, so that the manifest can list them.
class CSharpNames {
public:
    explicit CSharpNames(const TypeRegistry& types);

    // Whether the script has a class of its own for the type, such as System.DateTime, and so needs no proxy.
    static bool IsBuiltIn(const TypeInfo& type);

    Placement Place(const TypeInfo& type) const;
    // An error when it involves a type that is not described.
    std::string Of(const TypeRef& type);

    void Remember(std::string key, std::string name) { classes_.emplace(std::move(key), std::move(name)); }
    // From manifest key to C# type.
    const std::map<std::string, std::string>& Classes() const { return classes_; }

private:
    std::string Compose(const TypeRef& type);
    std::string OfNative(const std::type_info& native) const;
    std::string Generic(std::string_view name, std::span<const TypeRef* const> arguments);

    const TypeRegistry& types_;
    std::map<std::string, std::string> classes_;
};

}  // namespace tarn::bindgen
