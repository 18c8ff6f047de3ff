/*
 * Lets vectors and maps cross into Values and back. Reading a field calls View, which wraps the
 * container where it lies, so changes through the view reach the field; ToValue wraps a copy that
 * the view owns. Both views reach their container through a Place, which checks on each access
 * that an owner, if there was one, still exists. FromValue goes the other way and builds a new
 * typed container, element by element, from whatever ListValue or MapValue it is given.
 */
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/error.h"
#include "engine/reflect/value_traits.h"

// Vectors and maps as Values. A field's is a live view of the field; any other is a copy.
namespace tarn {

namespace detail {

// Where a view's container is: inside an owner that may go, in a static, or in the view itself.
template <class Container>
class Place {
public:
    // The copy lives on the heap, so at_ still points to it after the Place has been moved into
    // its view.
    explicit Place(Container copy) : copy_(std::make_unique<Container>(std::move(copy))), at_(copy_.get()) {}
    // A static field comes with a null owner. hasOwner_ records that, because later a null handle
    // alone could not tell a static from a destroyed owner.
    Place(Object* owner, Container& field) : owner_(owner), hasOwner_(owner), at_(&field) {}

    Container& operator*() const {
        // This must come before at_ is touched: at_ points into the owner and dangles once that is
        // gone.
        if (hasOwner_ && !owner_.Get()) throw Error("The owner of this field has been destroyed");
        return *at_;
    }
    Container* operator->() const { return &**this; }

private:
    std::unique_ptr<Container> copy_;
    ObjectHandle owner_;
    bool hasOwner_ = false;
    Container* at_;
};

template <class T>
class VectorView final : public ListValue {
public:
    explicit VectorView(Place<std::vector<T>> place) : list_(std::move(place)) {}

    const TypeRef& ElementType() const override { return TypeRefOf<T>(); }
    int Count() const override { return static_cast<int>(list_->size()); }
    Value Get(int index) const override { return ToValue<T>(*Position(index, Count())); }
    void Set(int index, const Value& value) override { *Position(index, Count()) = FromValue<T>(value); }
    void Insert(int index, const Value& value) override {
        // The limit is one more than the count, so that inserting at the end is allowed: in a list
        // of 3, Insert accepts index 3 while Get and RemoveAt refuse it.
        list_->insert(Position(index, Count() + 1), FromValue<T>(value));
    }
    void RemoveAt(int index) override { list_->erase(Position(index, Count())); }
    void Clear() override { list_->clear(); }

private:
    auto Position(int index, int limit) const {
        if (index < 0 || index >= limit) throw Error("Index {} is outside a list of {}", index, Count());
        return list_->begin() + index;
    }

    Place<std::vector<T>> list_;
};

template <class Map>
class MapView final : public MapValue {
    using Key = typename Map::key_type;
    using Element = typename Map::mapped_type;

public:
    explicit MapView(Place<Map> place) : map_(std::move(place)) {}

    const TypeRef& KeyType() const override { return TypeRefOf<Key>(); }
    const TypeRef& ElementType() const override { return TypeRefOf<Element>(); }
    int Count() const override { return static_cast<int>(map_->size()); }
    // The keys are a snapshot, so a caller can walk them while it changes the map.
    std::vector<Value> Keys() const override {
        std::vector<Value> keys;
        for (const auto& entry : *map_) keys.push_back(ToValue(entry.first));
        return keys;
    }
    bool Contains(const Value& key) const override { return map_->contains(FromValue<Key>(key)); }
    Value Get(const Value& key) const override {
        const auto found = map_->find(FromValue<Key>(key));
        if (found == map_->end()) throw Error("The key {} is not in the map", key.ToString());
        return ToValue(found->second);
    }
    // Overwrites the element if the key is there already.
    void Set(const Value& key, const Value& value) override {
        map_->insert_or_assign(FromValue<Key>(key), FromValue<Element>(value));
    }
    bool Remove(const Value& key) override { return map_->erase(FromValue<Key>(key)) > 0; }
    void Clear() override { map_->clear(); }

private:
    Place<Map> map_;
};

template <class Container, class ViewType>
struct ViewTraits {
    static Value ToValue(const Container& container) { return Wrap(Place<Container>(container)); }
    static Value View(Object* owner, Container& field) { return Wrap({owner, field}); }
    static Value Wrap(Place<Container> place) {
        // The new view is owned by the shared pointer inside the Value and lives as long as some
        // Value holds it.
        return std::shared_ptr<Object>(static_cast<Object*>(new ViewType(std::move(place))));
    }
};

template <class Map>
struct MapTraits : ViewTraits<Map, MapView<Map>> {
    using Key = typename Map::key_type;
    using Element = typename Map::mapped_type;

    static TypeRef Type() { return {TypeKind::Map, nullptr, {&TypeRefOf<Key>(), &TypeRefOf<Element>()}}; }
    // Works through the MapValue interface, so the source may be a map of other types, such as a
    // LooseMap, with each key and element converted on its own.
    static Map FromValue(const Value& value) {
        Map result;
        if (const auto* map = ReadObject<MapValue>(value)) {
            for (const Value& key : map->Keys()) {
                // If two source keys convert to the same Key, emplace keeps the first. The call is
                // qualified because the plain name would find this struct's own FromValue.
                result.emplace(tarn::FromValue<Key>(key), tarn::FromValue<Element>(map->Get(key)));
            }
        }
        return result;
    }
};

}  // namespace detail

template <class T>
struct ValueTraits<std::vector<T>> : detail::ViewTraits<std::vector<T>, detail::VectorView<T>> {
    static TypeRef Type() { return {TypeKind::List, nullptr, {&TypeRefOf<T>()}}; }
    // The result is a separate vector, so a source that is a view of the very field being assigned
    // is read to its end before that field changes.
    static std::vector<T> FromValue(const Value& value) {
        std::vector<T> result;
        if (const auto* list = detail::ReadObject<ListValue>(value)) {
            for (int i = 0, count = list->Count(); i < count; ++i) {
                result.push_back(tarn::FromValue<T>(list->Get(i)));
            }
        }
        return result;
    }
};

template <class Key, class Element, class Compare>
struct ValueTraits<std::map<Key, Element, Compare>> : detail::MapTraits<std::map<Key, Element, Compare>> {};

template <class Key, class Element>
struct ValueTraits<std::unordered_map<Key, Element>> : detail::MapTraits<std::unordered_map<Key, Element>> {};

}  // namespace tarn
