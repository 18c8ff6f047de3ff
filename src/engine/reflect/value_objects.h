#pragma once

#include <span>
#include <vector>

#include "engine/reflect/type_ref.h"
#include "engine/reflect/value.h"

// How lists, maps, delegates, events and records look from inside a Value. Native containers and the
// script's own both stand behind these, so either side can edit the other's in place.
namespace tarn {

// An index out of range throws.
class ListValue : public Object {
public:
    virtual const TypeRef& ElementType() const = 0;
    virtual int Count() const = 0;
    virtual Value Get(int index) const = 0;
    virtual void Set(int index, const Value& value) = 0;
    virtual void Insert(int index, const Value& value) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;
};

class MapValue : public Object {
public:
    virtual const TypeRef& KeyType() const = 0;
    virtual const TypeRef& ElementType() const = 0;
    virtual int Count() const = 0;
    virtual std::vector<Value> Keys() const = 0;
    virtual bool Contains(const Value& key) const = 0;
    // Throws when the key is absent.
    virtual Value Get(const Value& key) const = 0;
    virtual void Set(const Value& key, const Value& value) = 0;
    virtual bool Remove(const Value& key) = 0;
    virtual void Clear() = 0;
};

class DelegateValue : public Object {
public:
    virtual Value Invoke(std::span<const Value> arguments) = 0;
    // Whether both name the same function on the same target.
    virtual bool Equals(const DelegateValue& other) const = 0;
    // The same for every DelegateValue made from one delegate or its copies.
    virtual const void* Identity() const { return this; }
};

class StoredCalls;

class EventValue : public Object {
public:
    virtual void AddListener(const Value& listener) = 0;
    virtual void RemoveListener(const Value& listener) = 0;
    virtual void RemoveAllListeners() = 0;
    virtual void Raise(std::span<const Value> arguments) = 0;
    // Null unless it is a SceneEvent.
    virtual StoredCalls* Stored() = 0;
};

// A copy of a plain struct.
template <class T>
class RecordValue final : public Object {
public:
    RecordValue() = default;
    explicit RecordValue(T value) : record(std::move(value)) {}
    const std::type_info& NativeType() const override { return typeid(T); }

    T record{};
};

}  // namespace tarn
