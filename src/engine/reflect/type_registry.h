#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/type_info.h"

namespace tarn {

template <class T>
class TypeBuilder;

// Every described type. It is filled before the first scene loads; describe.h has the builder.
// Main thread only.
class TypeRegistry {
public:
    // A class, an interface or a record. Describing a type again adds members to it.
    template <class T, class... Bases>
    TypeBuilder<T> Describe(std::string_view name);
    // A name for static members only, which may be a namespace in C++.
    TypeBuilder<void> DescribeStatic(std::string_view name);

    template <class T>
    void DescribeEnum(std::string_view name, std::initializer_list<std::pair<const char*, T>> values) {
        TypeInfo& type = Add(name, TypeInfo::Kind::Enum, &typeid(T));
        for (const auto& [text, value] : values) type.enumerators.emplace_back(text, static_cast<int>(value));
    }

    // Find gives null for a type that is not described; Get throws.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& native) const;
    const TypeInfo& Get(std::string_view name) const;
    const TypeInfo& Get(const std::type_info& native) const;
    // The most derived described type that the object is, or null.
    const TypeInfo* TypeOf(const Object& object) const;

    // In the order of their description.
    const std::vector<std::shared_ptr<TypeInfo>>& All() const { return types_; }

private:
    TypeInfo& Add(std::string_view name, TypeInfo::Kind kind, const std::type_info* native);

    std::vector<std::shared_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byNative_;
    mutable std::unordered_map<std::type_index, const TypeInfo*> nearest_;
};

TypeRegistry& Types();

}  // namespace tarn
