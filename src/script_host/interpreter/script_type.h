#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "script_host/interpreter/script_method.h"

struct _MonoClass;

namespace tarn {

// A type in an interpreter domain. Look-ups take in the base types, and the first match wins.
// Main thread only.
class ScriptType {
public:
    ScriptType(std::shared_ptr<mono::Domain> domain, _MonoClass* type)
        : domain_(std::move(domain)), type_(type) {}

    std::string FullName() const;
    // The full name of its first base type from outside the script, else of its first such interface, or "".
    std::string NativeBaseName() const;

    ScriptMethod FindMethod(std::string_view name, size_t parameterCount) const;
    // An error naming the method instead of an empty one.
    ScriptMethod RequireMethod(std::string_view name, size_t parameterCount) const;
    // Types go by their full names, such as "System.Int32". An empty `result` admits any.
    ScriptMethod FindMethod(std::string_view name, std::initializer_list<std::string_view> parameters,
                            std::string_view result) const;

    // Passes the bytes to a static method as its one argument, and takes them back as it leaves them.
    void EditBytes(std::string_view method, Bytes& bytes) const;

    // Runs the parameterless constructor.
    std::shared_ptr<ScriptObject> Instantiate() const;

private:
    template <class Predicate>
    ScriptMethod Find(std::string_view name, Predicate matches) const;

    std::shared_ptr<mono::Domain> domain_;
    _MonoClass* type_;
};

}  // namespace tarn
