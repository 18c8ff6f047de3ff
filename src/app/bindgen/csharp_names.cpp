#include "app/bindgen/csharp_names.h"

#include <cctype>
#include <typeindex>

#include "engine/base/date_time.h"
#include "engine/base/strings.h"
#include "engine/reflect/value_traits.h"
#include "script_host/adaptors/comparer_adaptor.h"
#include "script_host/adaptors/message_adaptor.h"
#include "script_host/adaptors/task_adaptor.h"
#include "script_host/binding/bound_members.h"

namespace tarn::bindgen {
namespace {

constexpr std::string_view kKeywords =
    " abstract as base bool break byte case catch char checked class const continue decimal default delegate "
    "do"
    " double else enum event explicit extern false finally fixed float for foreach goto if implicit in int"
    " interface internal is lock long namespace new null object operator out override params private "
    "protected"
    " public readonly ref return sbyte sealed short sizeof stackalloc static string struct switch this throw"
    " true try typeof uint ulong unchecked unsafe ushort using virtual void volatile while ";

// What the hand-written half of the proxy assembly declares in the namespace Tarn.
constexpr std::string_view kTaken =
    " Color IMessage Interop Json ListSorting NativeEvent NativeException NativeObject Quaternion Rect "
    "Vector2"
    " Vector3 Vector4 ";

// NativeEvent and NativeDelegate go up to this.
constexpr size_t kMaxEventArguments = 4;

bool IsListed(std::string_view list, std::string_view word) {
    return Contains(list, fmt::format(" {} ", word));
}

const std::map<std::type_index, const char*>& BuiltIns() {
    static const std::map<std::type_index, const char*> kNames = {
        {typeid(Object), "global::Tarn.NativeObject"},
        {typeid(TypeInfo), "global::System.Type"},
        {typeid(DateTime), "global::System.DateTime"},
        {typeid(ListValue), "global::System.Collections.IList"},
        {typeid(MapValue), "global::System.Collections.IDictionary"},
        {typeid(DelegateValue), "global::System.Delegate"},
        {typeid(ScriptObject), "object"},
        {typeid(IEnumerator), "global::System.Collections.IEnumerator"},
        {typeid(IComparer), "global::System.Collections.Generic.IComparer<object>"},
        {typeid(Adaptor_IComparer::Adaptor), "global::System.Collections.Generic.IComparer<object>"},
        {typeid(IMessage), "global::Tarn.IMessage"},
        {typeid(Adapt_IMessage::Adaptor), "global::Tarn.IMessage"},
    };
    return kNames;
}

const char* BuiltInName(const std::type_info& native) {
    const auto found = BuiltIns().find(native);
    return found == BuiltIns().end() ? nullptr : found->second;
}

bool CanHoldTypes(const TypeInfo& type) {
    return type.kind != TypeInfo::Kind::Enum && type.kind != TypeInfo::Kind::Interface;
}

}  // namespace

std::string Identifier(std::string_view name) {
    std::string result;
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) result = "_";
    // C# takes the letters of any script, so what is not ASCII stays.
    for (const unsigned char letter : name) result += std::isalnum(letter) || letter >= 0x80 ? letter : '_';
    return IsListed(kKeywords, result) ? "@" + result : result;
}

std::string Placement::FullName() const {
    std::string path = "global::" + space;
    for (const std::string& piece : outer) path += "." + piece;
    return path + "." + name;
}

CSharpNames::CSharpNames(const TypeRegistry& types) : types_(types) {
    // The host needs these whatever is bound.
    for (const auto& [native, name] : BuiltIns()) Remember(native.name(), name);
    for (TypeKind kind : kPlainKinds) Of(TypeRef{kind});
    Of(TypeRefOf<std::vector<Value>>());
    Remember(ViewKey(&TypeRefOf<Value>(), TypeRefOf<Value>()),
             "global::Tarn.Interop.NativeMap<object, object>");
}

bool CSharpNames::IsBuiltIn(const TypeInfo& type) {
    return type.native && *type.native != typeid(Object) && BuiltInName(*type.native);
}

Placement CSharpNames::Place(const TypeInfo& type) const {
    if (type.native && *type.native == typeid(Object)) return {"Tarn", {}, "NativeObject"};
    Placement place{"Tarn"};
    std::string prefix;
    for (const std::string& piece : Split(type.name, ".")) {
        std::string name = Identifier(piece);
        const bool isLikeItsClass = !place.outer.empty() && place.outer.back() == name;
        if (prefix.empty() ? IsListed(kTaken, name) : isLikeItsClass) name += "_";
        prefix += (prefix.empty() ? "" : ".") + piece;

        const TypeInfo* described = types_.Find(prefix);
        if (described == &type) {
            place.name = name;
            break;
        }
        if (described && !CanHoldTypes(*described)) name += "_";
        if (!place.outer.empty() || (described && CanHoldTypes(*described))) {
            place.outer.push_back(name);
        } else {
            place.space += "." + name;
        }
    }
    return place;
}

std::string CSharpNames::Of(const TypeRef& type) {
    const std::string name = Compose(type);
    if (type.kind != TypeKind::Void) Remember(ClassKey(type), name);
    return name;
}

std::string CSharpNames::Compose(const TypeRef& type) {
    const std::span<const TypeRef* const> arguments = type.arguments;
    switch (type.kind) {
        // clang-format off
        case TypeKind::Void: return "void";
        case TypeKind::Any: return "object";
        case TypeKind::Bool: return "bool";
        case TypeKind::Int: return "int";
        case TypeKind::Long: return "long";
        case TypeKind::Float: return "float";
        case TypeKind::Double: return "double";
        case TypeKind::String: return "string";
        case TypeKind::Bytes: return "byte[]";
        case TypeKind::StringTable: return "string[,]";
        case TypeKind::Vector2: return "global::Tarn.Vector2";
        case TypeKind::Vector3: return "global::Tarn.Vector3";
        case TypeKind::Vector4: return "global::Tarn.Vector4";
        case TypeKind::Quaternion: return "global::Tarn.Quaternion";
        case TypeKind::Color: return "global::Tarn.Color";
        case TypeKind::Rect: return "global::Tarn.Rect";
        // clang-format on
        case TypeKind::Enum:
        case TypeKind::Object:
        case TypeKind::Record:
            return OfNative(*type.native);
        case TypeKind::List:
            Remember(ViewKey(nullptr, *arguments[0]), Generic("Tarn.Interop.NativeList", arguments));
            // A list of anything must take a List<int>, which is no IList<object>.
            if (arguments[0]->kind == TypeKind::Any) return BuiltInName(typeid(ListValue));
            return Generic("System.Collections.Generic.IList", arguments);
        case TypeKind::Map:
            Remember(ViewKey(arguments[0], *arguments[1]), Generic("Tarn.Interop.NativeMap", arguments));
            return Generic("System.Collections.Generic.IDictionary", arguments);
        case TypeKind::Delegate: {
            std::vector<const TypeRef*> parameters(arguments.begin() + 1, arguments.end());
            if (arguments[0]->kind == TypeKind::Void) return Generic("System.Action", parameters);
            parameters.push_back(arguments[0]);
            return Generic("System.Func", parameters);
        }
        case TypeKind::Event:
            if (arguments.size() > kMaxEventArguments)
                throw Error("it is an event with more than four arguments");
            return Generic("Tarn.NativeEvent", arguments);
    }
    throw Error("its type is of an unknown kind");
}

std::string CSharpNames::OfNative(const std::type_info& native) const {
    if (const char* name = BuiltInName(native)) return name;
    const TypeInfo* described = types_.Find(native);
    if (!described) throw Error("it uses {}, which is not described", ReadableName(native));
    return Place(*described).FullName();
}

std::string CSharpNames::Generic(std::string_view name, std::span<const TypeRef* const> arguments) {
    std::vector<std::string> names;
    for (const TypeRef* argument : arguments) names.push_back(Of(*argument));
    return names.empty() ? fmt::format("global::{}", name)
                         : fmt::format("global::{}<{}>", name, Join(names, ", "));
}

}  // namespace tarn::bindgen
