#pragma once

#include <span>
#include <string>
#include <vector>

#include "script_host/interpreter/cross_binding_adaptor.h"

namespace tarn {

namespace AdaptHelper {

struct AdaptMethod {
    std::string Name;
    int ParamCount = 0;
    ScriptMethod Method;  // found on first use
};

// Finds the method on the type, once. A type without it is an error, and is asked again the next time.
const ScriptMethod& GetMethod(const ScriptType& type, AdaptMethod& m);

}  // namespace AdaptHelper

// A wrapper that implements a native interface by calling its script object's methods of the same names.
class MyAdaptor : public ScriptWrapper {
public:
    explicit MyAdaptor(std::shared_ptr<ScriptObject> instance) : _instance(std::move(instance)) {}

    const std::shared_ptr<ScriptObject>& ILInstance() const override { return _instance; }
    void SetILInstance(std::shared_ptr<ScriptObject> instance);

    // Calls entry `index` of GetAdaptMethods.
    Value Invoke(int index, std::span<const Value> args = {});

protected:
    virtual std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const = 0;
    // The result must be exactly an int.
    int InvokeForInt(int index, std::span<const Value> args = {});

private:
    std::shared_ptr<ScriptObject> _instance;
    std::vector<AdaptHelper::AdaptMethod> _methods;
};

}  // namespace tarn
