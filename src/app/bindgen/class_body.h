#pragma once

#include <set>
#include <string>

#include "app/bindgen/member_code.h"

namespace tarn::bindgen {

// The members of one C# class, under names that do not clash.
class ClassBody {
public:
    // `taken` holds the names of the class itself and of the types nested in it.
    ClassBody(std::string className, std::set<std::string> taken)
        : className_(std::move(className)), taken_(std::move(taken)) {}

    // The name that the member goes by: its own, with "_" added while that is another thing's.
    // Empty when the class has the same member already.
    std::string Claim(const MemberCode& member);
    void AddPublic(const MemberCode& member);
    void Add(std::string_view line);

    std::string text;

private:
    std::string className_;
    std::set<std::string> taken_, methods_, overloads_;
};

}  // namespace tarn::bindgen
