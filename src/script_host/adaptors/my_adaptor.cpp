#include "script_host/adaptors/my_adaptor.h"

namespace tarn {

const ScriptMethod& AdaptHelper::GetMethod(const ScriptType& type, AdaptMethod& m) {
    if (!m.Method) m.Method = type.FindMethod(m.Name, m.ParamCount);
    if (!m.Method) {
        throw Error("can't find the method: {0}.{1}:{2}, paramCount={3}", type.FullName(), m.Name,
                    type.NativeBaseName(), m.ParamCount);
    }
    return m.Method;
}

void MyAdaptor::SetILInstance(std::shared_ptr<ScriptObject> instance) {
    _instance = std::move(instance);
    // The methods found so far belong to the old object's type.
    _methods.clear();
}

Value MyAdaptor::Invoke(int index, std::span<const Value> args) {
    if (_methods.empty()) _methods = GetAdaptMethods();
    const ScriptObject& instance = Required(_instance, "ILInstance");
    return AdaptHelper::GetMethod(instance.Type(), At(_methods, index, "Adapted method"))
        .Invoke(&instance, args);
}

int MyAdaptor::InvokeForInt(int index, std::span<const Value> args) {
    const Value result = Invoke(index, args);
    if (const int* number = result.GetIf<int>()) return *number;
    const std::string& name = _methods[index].Name;
    if (result.IsNone()) throw Error("Null reference: {} returned nothing instead of an int", name);
    throw Error("Invalid cast: {} returned {}, which is not an int", name, result.ToString());
}

}  // namespace tarn
