#include "script_host/binding/bound_members.h"

#include <algorithm>

#include "engine/reflect/value_traits.h"

namespace tarn {
namespace {

using Role = BoundMember::Role;

void AddField(std::vector<BoundMember>& members, const TypeInfo& type, const FieldInfo& field) {
    members.push_back({&type, Role::Getter, {field.name, 0, field.isStatic, field.type, {}, field.getter}});
    if (!field.setter || (field.flags & kReadOnly)) return;
    members.push_back(
        {&type,
         Role::Setter,
         {field.name, 0, field.isStatic, &TypeRefOf<void>(), {{field.type, false}}, field.setter}});
}

Value CreateRecord(const Thunk& thunk, Object*, std::span<Value>) {
    return std::shared_ptr<Object>(thunk.Get<const TypeInfo*>()->Create());
}

void AddConstructors(std::vector<BoundMember>& members, const TypeInfo& type) {
    std::vector<MethodInfo> constructors = type.constructors;
    const auto takesNothing = [](const MethodInfo& method) { return method.parameters.empty(); };
    if (type.kind == TypeInfo::Kind::Record && type.create &&
        std::ranges::none_of(constructors, takesNothing)) {
        constructors.push_back({.isStatic = true, .thunk = Thunk(&CreateRecord, &type)});
    }
    for (MethodInfo& constructor : constructors) {
        constructor.name = "new";
        constructor.result = &TypeRefOf<void>();
        members.push_back({&type, Role::Constructor, std::move(constructor)});
    }
}

}  // namespace

std::string BoundMember::Name() const {
    return owner->name + "." + call.name;
}

std::string BoundMember::Key() const {
    std::string key = fmt::format("{} {}{}(", Name(), static_cast<int>(role), call.isStatic ? "s" : "");
    for (const ParameterInfo& parameter : call.parameters) {
        key += ClassKey(*parameter.type) + (parameter.isWrittenBack ? "&," : ",");
    }
    return key + ")" + ClassKey(*call.result);
}

std::vector<BoundMember> BoundMembersOf(const TypeInfo& type) {
    std::vector<BoundMember> members;
    AddConstructors(members, type);
    for (const MethodInfo& method : type.methods) {
        if (method.flags & kBound) members.push_back({&type, Role::Method, method});
    }
    for (const FieldInfo& field : type.fields) {
        if (field.flags & kBound) AddField(members, type, field);
    }
    return members;
}

std::string ClassKey(const TypeRef& type) {
    if (type.native) return type.native->name();
    std::string key = std::to_string(static_cast<int>(type.kind));
    for (const TypeRef* argument : type.arguments) key += "<" + ClassKey(*argument) + ">";
    return key;
}

std::string ProxyKey(const TypeInfo& type) {
    return "proxy " + type.name;
}

std::string StandInKey(const TypeInfo& interface) {
    return "stand-in " + interface.name;
}

std::string ViewKey(const TypeRef* key, const TypeRef& element) {
    return "view " + (key ? ClassKey(*key) + " " : "") + ClassKey(element);
}

}  // namespace tarn
