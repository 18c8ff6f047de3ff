#include "app/bindgen/member_code.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tarn::bindgen {
namespace {

using Role = BoundMember::Role;

constexpr std::string_view kListOfT = "global::System.Collections.Generic.List<T>";

bool IsPlain(const TypeRef& type) {
    return type.kind == TypeKind::Enum || std::ranges::count(kPlainKinds, type.kind) > 0;
}

bool IsAnyObject(const TypeRef& type) {
    return type.kind == TypeKind::Object || type.kind == TypeKind::Any;
}

// A call to Native.CallN while it is put together, with the statements around it.
struct CallText {
    void AddSlot(std::string_view passing, std::string_view type, std::string_view argument) {
        declaration += fmt::format(", {}{} s{}", passing, type, slots++);
        arguments += fmt::format(", {}{}", passing, argument);
    }

    // `out` passes just an address, and unlike `ref` it fits whether or not the variable has been assigned.
    void AddAddress(std::string_view type, std::string_view variable) { AddSlot("out ", type, variable); }

    // A plain value arrives in a variable of its own type, any other in an object that is then cast.
    void AddResult(const TypeRef& result, const std::string& type) {
        const std::string held = IsPlain(result) ? type : "object";
        before += held + " result; ";
        AddAddress(held, "result");
        returned = type == "T"        ? "interop::Helpers.As<T>(result)"
                   : type == kListOfT ? "interop::Helpers.ListOf<T>(result)"
                   : type == held     ? "result"
                                      : fmt::format("({})result", type);
    }

    void AddArgument(const ParameterInfo& parameter, const std::string& type, const std::string& name) {
        if (IsPlain(*parameter.type)) {
            AddAddress(type, name);
        } else if (IsOut(parameter)) {
            before += fmt::format("object {}Out; ", name);
            AddAddress("object", name + "Out");
            after += fmt::format("{0} = ({1}){0}Out; ", name, type);
        } else {
            AddSlot("", "object", name);
        }
    }

    std::string Body(size_t member, bool hasSelf) const {
        const std::string ending = returned.empty() ? "" : fmt::format("return {}; ", returned);
        return fmt::format("{{ {}interop::Native.Call{}({}, {}{}); {}{}}}", before, slots, member,
                           hasSelf ? "this" : "null", arguments, after, ending);
    }

    size_t slots = 0;
    std::string declaration, arguments, before, after, returned;
};

}  // namespace

std::vector<MemberCode> MemberWriter::Write(const TypeInfo& type) {
    std::vector<MemberCode> members;
    bool hasGetter = false;
    for (const BoundMember& member : BoundMembersOf(type)) {
        try {
            if (member.role != Role::Setter) {
                hasGetter = false;
                members.push_back(WriteOne(member));
                hasGetter = true;
            } else if (hasGetter) {
                MemberCode& property = members.back();
                property.body.insert(property.body.size() - 1, "set " + WriteOne(member).body + " ");
                property.abstractBody = " { get; set; }";
            }
        } catch (const Error& error) {
            problems_.insert(fmt::format("{} cannot be bound: {}", member.Name(), error.what()));
        }
    }
    return members;
}

MemberCode MemberWriter::WriteOne(const BoundMember& member) {
    const MethodInfo& method = member.call;
    const bool isGeneric = method.flags & kGeneric;
    MemberCode code{MemberCode::Kind::Method, method.isStatic, Identifier(method.name), ResultType(method)};
    CallText call;
    if (member.HasResult()) call.AddResult(*method.result, code.type);

    std::vector<std::string> declared;
    for (const ParameterInfo& parameter : method.parameters) {
        std::string type = names_.Of(*parameter.type);
        if (isGeneric && &parameter == &method.parameters.front()) {
            call.AddArgument(parameter, type, "typeof(T)");
            continue;
        }
        const bool isVariadic = (method.flags & kVariadic) && &parameter == &method.parameters.back();
        if (isVariadic && parameter.type->kind != TypeKind::List)
            throw Error("its last parameter is no list");
        if (isVariadic) type = names_.Of(*parameter.type->arguments[0]) + "[]";

        const std::string name = member.role == Role::Setter ? "value" : fmt::format("a{}", declared.size());
        const std::string_view passing = IsOut(parameter) ? "out " : "";
        declared.push_back(fmt::format("{}{} {}", isVariadic ? "params " : passing, type, name));
        code.overload += fmt::format("{}{},", passing, type);
        call.AddArgument(parameter, type, name);
    }
    if (call.slots > kMaxCallSlots)
        throw Error("with its result it has more than {} parameters", kMaxCallSlots);

    code.body = call.Body(keys_.size(), !method.isStatic || member.role == Role::Constructor);
    keys_.push_back(member.Key());
    internalCalls_.insert(fmt::format("Call{}(int member, object self{})", call.slots, call.declaration));

    if (member.role == Role::Getter) {
        code.kind = MemberCode::Kind::Property;
        code.body = "{ get " + code.body + " }";
        code.abstractBody = " { get; }";
    } else {
        if (member.role == Role::Constructor) code.kind = MemberCode::Kind::Constructor;
        code.parameters = fmt::format("{}({})", isGeneric ? "<T>" : "", Join(declared, ", "));
        code.overload += isGeneric ? "<>" : "()";
        code.abstractBody = ";";
    }
    return code;
}

std::string MemberWriter::ResultType(const MethodInfo& call) {
    const TypeRef& result = *call.result;
    if (call.flags & kGeneric) {
        const std::type_info* first = call.parameters.empty() ? nullptr : call.parameters[0].type->native;
        if (!first || *first != typeid(TypeInfo))
            throw Error("it is generic, but does not take a TypeInfo first");
        if (IsAnyObject(result)) return "T";
        if (result.kind == TypeKind::List && IsAnyObject(*result.arguments[0])) return std::string(kListOfT);
    }
    return names_.Of(result);
}

}  // namespace tarn::bindgen
