#include "app/bindgen/proxy_source.h"

#include <algorithm>

#include "app/bindgen/class_body.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tarn {
namespace bindgen {
namespace {

using Kind = TypeInfo::Kind;

constexpr std::string_view kPreamble = R"(// Made by tarn-bindgen from the type descriptions.
// A described member may hide one of a base's, and the manifest's fields are only there to be looked at.
#pragma warning disable 108, 114, 169, 465, 649
using System.Runtime.CompilerServices;
using interop = Tarn.Interop;

)";

class Generator {
public:
    explicit Generator(const TypeRegistry& types) : types_(types), names_(types), writer_(names_) {}

    std::string Run() {
        for (const auto& type : types_.All()) {
            if (!CSharpNames::IsBuiltIn(*type)) members_[type.get()] = writer_.Write(*type);
        }
        const auto& problems = writer_.Problems();
        if (!problems.empty()) throw Error(Join(std::vector(problems.begin(), problems.end()), "\n"));

        for (const auto& type : types_.All()) {
            if (members_.contains(type.get())) WriteType(*type);
        }
        WriteManifest();
        return std::string(kPreamble) + out_;
    }

private:
    void WriteType(const TypeInfo& type) {
        const Placement place = names_.Place(type);
        if (type.kind != Kind::Static) names_.Remember(ProxyKey(type), place.FullName());
        if (type.kind == Kind::Enum) return WriteEnum(type, place);
        if (type.kind == Kind::Interface) return WriteInterface(type, place);
        WriteClass(type, place);
    }

    void WriteEnum(const TypeInfo& type, const Placement& place) {
        std::set<std::string> seen;
        std::string body;
        for (const auto& [text, value] : type.enumerators) {
            if (seen.insert(Identifier(text)).second)
                body += fmt::format("    {} = {},\n", Identifier(text), value);
        }
        Declare(place, "public enum " + place.name, body);
    }

    // C# interfaces have no static members, so those go to a class beside it.
    void WriteInterface(const TypeInfo& type, const Placement& place) {
        std::vector<std::string> bases;
        for (const TypeInfo* base : InterfacesOf(type)) bases.push_back(names_.Place(*base).FullName());
        std::string body;
        for (const auto& [name, member] : InterfaceMembers(type)) {
            body +=
                fmt::format("    {} {}{}{}\n", member->type, name, member->parameters, member->abstractBody);
        }
        Declare(
            place,
            fmt::format("public interface {}{}{}", place.name, bases.empty() ? "" : " : ", Join(bases, ", ")),
            body);

        Placement beside = place;
        beside.name = place.name + "Statics";
        ClassBody statics(beside.name, {beside.name});
        for (const MemberCode& member : members_[&type]) {
            if (member.isStatic && member.kind != MemberCode::Kind::Constructor) statics.AddPublic(member);
        }
        if (!statics.text.empty()) Declare(beside, "public static class " + beside.name, statics.text);

        beside.name = place.name + "_StandIn";
        names_.Remember(StandInKey(type), beside.FullName());
        ClassBody standIn(beside.name, {});
        standIn.Add(beside.name + "() : base(interop::Unattached.Proxy) {}");
        for (const TypeInfo* face : InterfacesOf(type)) Implement(standIn, *face);
        Implement(standIn, type);
        Declare(beside,
                fmt::format("internal sealed class {} : global::Tarn.NativeObject, {}", beside.name,
                            place.FullName()),
                standIn.text);
    }

    void WriteClass(const TypeInfo& type, const Placement& place) {
        ClassBody body(place.name, NamesInside(place));
        for (const MemberCode& member : members_[&type]) body.AddPublic(member);
        if (type.kind == Kind::Static)
            return Declare(place, "public static partial class " + place.name, body.text);
        if (*type.native == typeid(Object))
            return Declare(place, "public partial class NativeObject", body.text);

        const TypeInfo* parent = ParentOf(type);
        std::string bases = parent ? names_.Place(*parent).FullName() : "global::Tarn.NativeObject";
        for (const TypeInfo* face : InterfacesOf(type)) {
            bases += ", " + names_.Place(*face).FullName();
            Implement(body, *face);
            for (const auto& [name, member] : InterfaceMembers(*face)) body.AddPublic(*member);
        }
        body.Add(fmt::format("internal {}(interop::Unattached tag) : base(tag) {{}}", place.name));
        Declare(place, fmt::format("public partial class {} : {}", place.name, bases), body.text);
    }

    // Explicitly, which compiles whatever else the class has under those names.
    void Implement(ClassBody& body, const TypeInfo& face) {
        for (const auto& [name, member] : InterfaceMembers(face)) {
            body.Add(fmt::format("{} {}.{}{} {}", member->type, names_.Place(face).FullName(), name,
                                 member->parameters, member->body));
        }
    }

    std::vector<std::pair<std::string, const MemberCode*>> InterfaceMembers(const TypeInfo& face) {
        ClassBody names("", {});
        std::vector<std::pair<std::string, const MemberCode*>> result;
        for (const MemberCode& member : members_[&face]) {
            std::string name = member.isStatic ? "" : names.Claim(member);
            if (!name.empty()) result.emplace_back(std::move(name), &member);
        }
        return result;
    }

    std::vector<const TypeInfo*> BasesOf(const TypeInfo& type) const {
        std::vector<const TypeInfo*> bases;
        for (const std::type_info* native : type.bases) {
            const TypeInfo* base = types_.Find(*native);
            if (members_.contains(base)) bases.push_back(base);
        }
        return bases;
    }

    const TypeInfo* ParentOf(const TypeInfo& type) const {
        const auto bases = BasesOf(type);
        const auto found = std::ranges::find(bases, type.kind, &TypeInfo::kind);
        return found == bases.end() ? nullptr : *found;
    }

    // Those that it names itself, with the ones that they extend.
    std::vector<const TypeInfo*> InterfacesOf(const TypeInfo& type) const {
        std::vector<const TypeInfo*> all;
        for (const TypeInfo* base : BasesOf(type)) {
            if (base->kind != Kind::Interface) continue;
            std::vector<const TypeInfo*> found = InterfacesOf(*base);
            found.push_back(base);
            std::ranges::copy_if(found, std::back_inserter(all),
                                 [&](auto* face) { return !std::ranges::count(all, face); });
        }
        return all;
    }

    // The class's own name and those of the types nested in it.
    std::set<std::string> NamesInside(const Placement& place) {
        if (nested_.empty()) {
            for (const auto& [type, members] : members_) {
                Placement inner = names_.Place(*type);
                while (!inner.outer.empty()) {
                    const std::string name = std::exchange(inner.name, inner.outer.back());
                    inner.outer.pop_back();
                    nested_[inner.FullName()].insert(name);
                }
            }
        }
        std::set<std::string> names = nested_[place.FullName()];
        names.insert(place.name);
        return names;
    }

    void Declare(const Placement& place, std::string_view heading, std::string_view body) {
        out_ += fmt::format("namespace {} {{ ", place.space);
        for (const std::string& outer : place.outer)
            out_ += fmt::format("public partial class {} {{ ", outer);
        out_ += fmt::format("{} {{\n{}{}\n\n", heading, body, std::string(place.outer.size() + 2, '}'));
    }

    void WriteManifest() {
        const Placement interop{"Tarn.Interop"};
        std::string calls, fields, classKeys;
        for (const std::string& call : writer_.InternalCalls()) {
            calls += fmt::format("    [MethodImpl(Internal)] public static extern void {};\n", call);
        }
        Declare(interop, "static partial class Native", calls);

        int index = 0;
        for (const auto& [key, name] : names_.Classes()) {
            fields += fmt::format("    static {} type{};\n", name, index++);
            classKeys += key + "\n";
        }
        Declare(interop, "static class ManifestClasses", fields);
        Declare(interop, "static class Manifest",
                fmt::format("    const string Members = @\"{}\";\n    const string Classes = @\"{}\";\n",
                            Join(writer_.Keys(), "\n"), classKeys));
    }

    const TypeRegistry& types_;
    CSharpNames names_;
    MemberWriter writer_;
    std::map<const TypeInfo*, std::vector<MemberCode>> members_;
    std::map<std::string, std::set<std::string>> nested_;
    std::string out_;
};

}  // namespace
}  // namespace bindgen

std::string GenerateProxySource(const TypeRegistry& types) {
    return bindgen::Generator(types).Run();
}

}  // namespace tarn
