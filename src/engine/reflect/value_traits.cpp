/*
 * Reads numbers out of Values for ValueTraits and words the errors for a wrong type or argument
 * count.
 */
#include "engine/reflect/value_traits.h"

namespace tarn::detail {
namespace {

std::string TypeNameOf(const Value& value) {
    // None and objects must return before the index is used, which fits only bool to Rect: a
    // string has index 6, and 2 + 6 - 1 = 7 is TypeKind::String.
    if (value.IsNone()) return "none";
    if (const Object* object = value.GetObject()) return ReadableName(object->NativeType());
    // The alternatives of a Value are in the order of the kinds from Bool on.
    return TypeRef{static_cast<TypeKind>(static_cast<size_t>(TypeKind::Bool) + value.GetData().index() - 1)}
        .ToString();
}

}  // namespace

void ThrowMismatch(const Value& value, const TypeRef& expected) {
    throw Error("expected {}, found {}", expected.ToString(), TypeNameOf(value));
}

// Takes either integer width and includes both bounds. A float throws instead of being truncated.
std::int64_t ReadInteger(const Value& value, std::int64_t min, std::int64_t max) {
    const int* narrow = value.GetIf<int>();
    const std::int64_t* wide = value.GetIf<std::int64_t>();
    if (!narrow && !wide) ThrowMismatch(value, {TypeKind::Int});

    const std::int64_t number = narrow ? *narrow : *wide;
    if (number < min || number > max) throw Error("{} is outside the range {} to {}", number, min, max);
    return number;
}

// Takes all four number types; a 64-bit integer beyond 2^53 may be rounded. The error names float
// even when a double was wanted.
double ReadNumber(const Value& value) {
    if (const auto* number = value.GetIf<float>()) return *number;
    if (const auto* number = value.GetIf<double>()) return *number;
    if (const auto* number = value.GetIf<int>()) return *number;
    if (const auto* number = value.GetIf<std::int64_t>()) return static_cast<double>(*number);
    ThrowMismatch(value, {TypeKind::Float});
}

void CheckArgumentCount(size_t given, size_t expected) {
    if (given != expected) throw Error("expected {} arguments, found {}", expected, given);
}

}  // namespace tarn::detail
