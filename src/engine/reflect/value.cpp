/*
 * Gives Value its constructors, text form and equality, and StringTable its bounds check. The text
 * comes from visiting the variant with TextForm, where a general overload takes the numbers and
 * texts. None has two forms, the empty alternative and a handle whose object is gone; IsNone joins
 * them, and equality builds on it.
 */
#include "engine/reflect/value.h"

#include "engine/base/error.h"

namespace tarn {
namespace {

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    // Wins over the general overload below, which would print "true".
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const Bytes& bytes) const { return fmt::format("byte[{}]", bytes.size()); }
    std::string operator()(const StringTable& t) const {
        return fmt::format("string[{},{}]", t.rows, t.columns);
    }
    std::string operator()(Vector2 v) const { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
    std::string operator()(Vector3 v) const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
    std::string operator()(Vector4 v) const {
        return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z, v.w);
    }
    std::string operator()(Quaternion q) const { return (*this)(Vector4(q.x, q.y, q.z, q.w)); }
    std::string operator()(Color c) const { return "RGBA" + (*this)(Vector4(c.r, c.g, c.b, c.a)); }
    std::string operator()(Rect r) const { return (*this)(Vector4(r.x, r.y, r.width, r.height)); }
    // A destroyed object gives an empty text, just as none does.
    std::string operator()(const ObjectHandle& handle) const {
        return handle.Get() ? handle.Get()->ToString() : "";
    }
    std::string operator()(const auto& numberOrText) const { return fmt::format("{}", numberOrText); }
};

}  // namespace

const std::string& StringTable::At(int row, int column) const {
    // Both are checked, since a wrong column can still hit a cell: in a table of 2 by 3, [0, 3]
    // would read [1, 0].
    if (row < 0 || row >= rows || column < 0 || column >= columns) {
        throw Error("[{}, {}] is outside a table of {} by {}", row, column, rows, columns);
    }
    // The product is taken in 64 bits so that it cannot overflow an int. Without tarn:: the name
    // would mean this method.
    return tarn::At(cells, static_cast<long long>(row) * columns + column, "The table");
}

Value::Value() = default;
Value::Value(int value) : data_(value) {}
Value::Value(std::int64_t value) : data_(value) {}
Value::Value(float value) : data_(value) {}
Value::Value(double value) : data_(value) {}
Value::Value(std::string value) : data_(std::move(value)) {}
// The text must not be null, as std::string cannot be built from that.
Value::Value(const char* value) : data_(std::string(value)) {}
Value::Value(Bytes value) : data_(std::move(value)) {}
Value::Value(StringTable value) : data_(std::move(value)) {}
Value::Value(Vector2 value) : data_(value) {}
Value::Value(Vector3 value) : data_(value) {}
Value::Value(Vector4 value) : data_(value) {}
Value::Value(Quaternion value) : data_(value) {}
Value::Value(Color value) : data_(value) {}
Value::Value(Rect value) : data_(value) {}
// Null becomes the empty alternative, not an empty handle.
Value::Value(Object* object) : data_(object ? Data(ObjectHandle(object)) : Data()) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsNone() const {
    const auto* handle = GetIf<ObjectHandle>();
    return handle ? !handle->Get() : GetIf<std::monostate>() != nullptr;
}

std::string Value::ToString() const {
    return std::visit(TextForm(), data_);
}

bool Value::operator==(const Value& other) const {
    // The variant compares the alternative first, so the int 1 differs from the float 1. Objects
    // are equal by identity.
    return IsNone() ? other.IsNone() : data_ == other.data_;
}

}  // namespace tarn
