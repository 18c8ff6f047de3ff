#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace tarn {

// Holds any Object in the way that suits it: it shares a shared one, and only watches one of the scene's.
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(Object* object) : ref_(object), owner_(object ? object->weak_from_this().lock() : nullptr) {}

    // Null when empty or destroyed.
    Object* Get() const { return ref_.Get(); }
    bool operator==(const ObjectHandle& other) const { return ref_ == other.ref_; }

private:
    Ref<Object> ref_;
    std::shared_ptr<Object> owner_;
};

// A two-dimensional array of texts, stored row by row.
struct StringTable {
    int rows = 0, columns = 0;
    std::vector<std::string> cells;

    const std::string& At(int row, int column) const;
    bool operator==(const StringTable&) const = default;
};

// Anything that passes between described members, scene files and the script; "object" in a signature.
// Lists, maps, delegates and records travel as Objects (see value_objects.h); ToValue and FromValue
// (value_traits.h) convert any C++ type that can be described.
class Value {
public:
    using Data = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Bytes,
                              StringTable, Vector2, Vector3, Vector4, Quaternion, Color, Rect, ObjectHandle>;

    Value();
    Value(std::nullptr_t) : Value() {}
    template <std::same_as<bool> T>
    Value(T value) : data_(value) {}
    Value(int value);
    Value(std::int64_t value);
    Value(float value);
    Value(double value);
    Value(std::string value);
    Value(const char* value);
    Value(Bytes value);
    Value(StringTable value);
    Value(Vector2 value);
    Value(Vector3 value);
    Value(Vector4 value);
    Value(Quaternion value);
    Value(Color value);
    Value(Rect value);
    Value(Object* object);
    template <class T>
    Value(const Ref<T>& object) : Value(dynamic_cast<Object*>(object.Get())) {}
    template <class T>
    Value(const std::shared_ptr<T>& object) : Value(dynamic_cast<Object*>(object.get())) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // Also true for an object that has been destroyed.
    bool IsNone() const;
    const Data& GetData() const { return data_; }

    // What it holds when that is exactly a T, else null.
    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(&data_);
    }

    // The object that it holds when that is a T, else null.
    template <class T = Object>
    T* GetObject() const {
        const auto* handle = GetIf<ObjectHandle>();
        return handle ? dynamic_cast<T*>(handle->Get()) : nullptr;
    }

    // The same for an object that a shared pointer owns.
    template <class T>
    std::shared_ptr<T> GetShared() const {
        Object* object = GetObject();
        return object ? std::dynamic_pointer_cast<T>(object->weak_from_this().lock()) : nullptr;
    }

    // The standard text form: "True", "12.5", "(1.00, 2.00)", an object's own; empty for none.
    std::string ToString() const;

    bool operator==(const Value& other) const;

private:
    Data data_;
};

}  // namespace tarn
