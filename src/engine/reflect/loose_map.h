/*
 * Keeps keys and values in two parallel vectors, matched by index, and finds a key by comparing it
 * with each in turn. It needs no hash or order of its keys, at the price of lookups that grow with
 * the count. Every change must touch both vectors alike.
 */
#pragma once

#include <algorithm>

#include "engine/reflect/value_traits.h"

namespace tarn {

// A small map of any Values in the order of their adding: what a typed map field is assigned from.
class LooseMap final : public MapValue {
public:
    const TypeRef& KeyType() const override { return TypeRefOf<Value>(); }
    const TypeRef& ElementType() const override { return TypeRefOf<Value>(); }
    int Count() const override { return static_cast<int>(keys_.size()); }
    std::vector<Value> Keys() const override { return keys_; }
    bool Contains(const Value& key) const override { return IndexOf(key) < Count(); }
    Value Get(const Value& key) const override { return At(values_, IndexOf(key), "The map"); }

    void Set(const Value& key, const Value& value) override {
        // Setting a key again moves it to the end: after a, b and then a once more, the order is
        // b, a.
        Remove(key);
        keys_.push_back(key);
        values_.push_back(value);
    }

    bool Remove(const Value& key) override {
        const auto index = IndexOf(key);
        if (index == Count()) return false;
        keys_.erase(keys_.begin() + index);
        values_.erase(values_.begin() + index);
        return true;
    }

    void Clear() override {
        keys_.clear();
        values_.clear();
    }

private:
    // A missing key gives the count, one past the last index, which Contains and Remove test for.
    std::ptrdiff_t IndexOf(const Value& key) const { return std::ranges::find(keys_, key) - keys_.begin(); }

    std::vector<Value> keys_, values_;
};

}  // namespace tarn
