#include "app/bindgen/class_body.h"

#include <fmt/core.h>

namespace tarn::bindgen {

std::string ClassBody::Claim(const MemberCode& member) {
    const bool isProperty = member.kind == MemberCode::Kind::Property;
    const bool isConstructor = member.kind == MemberCode::Kind::Constructor;
    if (!overloads_.insert((isConstructor ? "" : member.name) + " " + member.overload).second) return {};
    if (isConstructor) return className_;

    std::string name = member.name;
    while (taken_.contains(name) || (isProperty && methods_.contains(name))) name += "_";
    (isProperty ? taken_ : methods_).insert(name);
    return name;
}

void ClassBody::AddPublic(const MemberCode& member) {
    const std::string name = Claim(member);
    if (name.empty()) return;
    if (member.kind == MemberCode::Kind::Constructor) {
        Add(fmt::format("public {}{} : this(interop::Unattached.Proxy) {}", name, member.parameters,
                        member.body));
    } else {
        Add(fmt::format("public {}{} {}{} {}", member.isStatic ? "static " : "", member.type, name,
                        member.parameters, member.body));
    }
}

void ClassBody::Add(std::string_view line) {
    text += fmt::format("    {}\n", line);
}

}  // namespace tarn::bindgen
