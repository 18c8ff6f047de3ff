#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/error.h"
#include "engine/base/object.h"
#include "script_host/interpreter/script_type.h"

struct _MonoObject;

namespace tarn {

// Keeps one of the script's objects from being collected. A Value that has one as a base goes back to the
// script as that very object. Main thread only.
class ScriptReference {
public:
    ScriptReference(mono::Domain& domain, _MonoObject* object);
    ScriptReference(const ScriptReference&) = delete;
    ScriptReference& operator=(const ScriptReference&) = delete;
    virtual ~ScriptReference();

    ScriptType Type() const;
    // Fixes the object in memory, which makes calls to it a little quicker.
    void Pin();
    // Passes the object to a method of Tarn.Interop.Helpers.
    Value CallHelper(const char* name) const;

    mono::Domain& GetDomain() const { return *domain_; }
    // Only while the domain is entered.
    _MonoObject* Managed() const { return pinned_ ? pinned_ : Resolve(); }

protected:
    // The object's own ToString().
    std::string Text() const;

private:
    _MonoObject* Resolve() const;

    std::shared_ptr<mono::Domain> domain_;
    std::uint32_t handle_;
    int hash_;
    _MonoObject* pinned_ = nullptr;
};

// An object of the script's that has no native counterpart. There is one for each at a time.
class ScriptObject final : public Object, public ScriptReference {
public:
    using ScriptReference::ScriptReference;
    std::string ToString() const override { return Text(); }
};

// An exception of the script's. Should it travel back into the script, it arrives as the one that was thrown.
class ScriptError : public Error {
public:
    ScriptError(const std::string& message, std::string stackTrace, std::shared_ptr<ScriptObject> thrown)
        : Error(message), stackTrace_(std::move(stackTrace)), thrown_(std::move(thrown)) {}

    std::string StackTrace() const override { return stackTrace_; }
    const std::shared_ptr<ScriptObject>& Thrown() const { return thrown_; }

private:
    std::string stackTrace_;
    std::shared_ptr<ScriptObject> thrown_;
};

}  // namespace tarn
