#pragma once

#include <memory>
#include <typeinfo>

#include "script_host/interpreter/script_object.h"

namespace tarn {

// A native face for a script object. It goes back to the script as that object.
class ScriptWrapper : public Object {
public:
    virtual const std::shared_ptr<ScriptObject>& ILInstance() const = 0;
    std::string ToString() const override { return ILInstance()->ToString(); }
};

// Lets a script class stand in for a native interface. Once it is registered with a domain, an object that
// implements the script's form of that interface is wrapped wherever a member asks for the interface.
class CrossBindingAdaptor {
public:
    virtual ~CrossBindingAdaptor() = default;

    virtual const std::type_info& NativeBaseType() const = 0;
    virtual const std::type_info& WrapperType() const = 0;
    virtual std::shared_ptr<ScriptWrapper> Wrap(std::shared_ptr<ScriptObject> instance) const = 0;
};

template <class Base, class Wrapper>
class AdaptorOf : public CrossBindingAdaptor {
public:
    const std::type_info& NativeBaseType() const override { return typeid(Base); }
    const std::type_info& WrapperType() const override { return typeid(Wrapper); }
    std::shared_ptr<ScriptWrapper> Wrap(std::shared_ptr<ScriptObject> instance) const override {
        return std::make_shared<Wrapper>(std::move(instance));
    }
};

}  // namespace tarn
