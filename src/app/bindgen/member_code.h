#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/bindgen/csharp_names.h"
#include "script_host/binding/bound_members.h"

namespace tarn::bindgen {

// The C# of one constructor, method or property, in pieces from which a class, an interface or an explicit
// implementation can be put together.
struct MemberCode {
    enum class Kind { Constructor, Method, Property };

    Kind kind;
    bool isStatic;
    std::string name;
    std::string type;        // of the result or the property
    std::string parameters;  // "<T>(string a0)"; empty for a property
    std::string overload;    // what tells it from other members of its name
    std::string body;
    std::string abstractBody;  // ";", or a property's accessors
};

// Writes members, and gathers what their bodies need: their places in the manifest and their internal calls.
class MemberWriter {
public:
    explicit MemberWriter(CSharpNames& names) : names_(names) {}

    // A member that cannot be bound is left out, and explained in Problems.
    std::vector<MemberCode> Write(const TypeInfo& type);

    const std::vector<std::string>& Keys() const { return keys_; }
    const std::set<std::string>& InternalCalls() const { return internalCalls_; }
    const std::set<std::string>& Problems() const { return problems_; }

private:
    MemberCode WriteOne(const BoundMember& member);
    std::string ResultType(const MethodInfo& call);

    CSharpNames& names_;
    std::vector<std::string> keys_;
    std::set<std::string> internalCalls_, problems_;
};

}  // namespace tarn::bindgen
