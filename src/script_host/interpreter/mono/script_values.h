#pragma once

#include "engine/reflect/value_objects.h"
#include "script_host/interpreter/mono/handles.h"
#include "script_host/interpreter/script_object.h"

// The script's own lists, maps and delegates as native code sees them. Edits reach the script's object.
namespace tarn::mono {

int ReadInt(MonoObject* boxed);

// An IList: a list or an array.
class ScriptList final : public ListValue, public ScriptReference {
public:
    ScriptList(Domain& domain, MonoObject* list);

    const TypeRef& ElementType() const override;
    int Count() const override;
    Value Get(int index) const override;
    void Set(int index, const Value& value) override;
    void Insert(int index, const Value& value) override;
    void RemoveAt(int index) override;
    void Clear() override;
    std::string ToString() const override { return Text(); }

private:
    MonoClass* element_;
};

// An IDictionary.
class ScriptMap final : public MapValue, public ScriptReference {
public:
    ScriptMap(Domain& domain, MonoObject* map);

    const TypeRef& KeyType() const override;
    const TypeRef& ElementType() const override;
    int Count() const override;
    std::vector<Value> Keys() const override;
    bool Contains(const Value& key) const override;
    Value Get(const Value& key) const override;
    void Set(const Value& key, const Value& value) override;
    bool Remove(const Value& key) override;
    void Clear() override;
    std::string ToString() const override { return Text(); }

private:
    MonoClass* key_;
    MonoClass* element_;
};

class ScriptDelegate final : public DelegateValue, public ScriptReference {
public:
    ScriptDelegate(Domain& domain, MonoObject* delegate);

    // Once the script has been unloaded this does nothing, like any delegate whose target is gone.
    Value Invoke(std::span<const Value> arguments) override;
    bool Equals(const DelegateValue& other) const override;
    std::string ToString() const override { return Text(); }

private:
    const Signature& signature_;
};

}  // namespace tarn::mono
