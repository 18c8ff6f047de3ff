/*
 * Converts plain values and text between native and script form, and calls script methods with
 * converted arguments. Call follows the slots of a Signature: plain kinds are written unboxed by
 * StorePlain, everything else goes through ToManaged, and the result returns through ToNative.
 * Text is UTF-8 on the native side and UTF-16 in the script.
 */
#include "script_host/interpreter/mono/conversions.h"

#include <cstring>

#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include "engine/base/strings.h"
#include "engine/reflect/value_traits.h"
#include "script_host/interpreter/mono/domain.h"

namespace tarn::mono {
namespace {

constexpr char32_t kHighSurrogates = 0xd800, kLowSurrogates = 0xdc00, kSurrogateRange = 0x400;
constexpr char32_t kFirstPaired = 0x10000, kReplacement = 0xfffd;

// Calls `visit` with a value of the C++ type that a plain kind stands for.
template <class Visitor>
auto VisitPlain(TypeKind kind, Visitor visit) {
    // clang-format off
    switch (kind) {
        case TypeKind::Bool: return visit(bool());
        case TypeKind::Long: return visit(std::int64_t());
        case TypeKind::Float: return visit(float());
        case TypeKind::Double: return visit(double());
        case TypeKind::Vector2: return visit(Vector2());
        case TypeKind::Vector3: return visit(Vector3());
        case TypeKind::Vector4: return visit(Vector4());
        case TypeKind::Quaternion: return visit(Quaternion());
        case TypeKind::Color: return visit(Color());
        case TypeKind::Rect: return visit(Rect());
        // Enumerations land here too. Manifest::SlotOf gives the Enum kind only to those stored as
        // a 32-bit int, so the size fits. Any other kind would also be taken for an int, so
        // callers check IsPlain first.
        default: return visit(int());
    }
    // clang-format on
}

}  // namespace

Value LoadPlain(TypeKind kind, const void* at) {
    return VisitPlain(kind, [at](auto plain) {
        std::memcpy(static_cast<void*>(&plain), at, sizeof plain);
        return Value(plain);
    });
}

void StorePlain(TypeKind kind, const Value& value, void* at) {
    VisitPlain(kind, [&]<class T>(T plain) {
        const T* exact = value.GetIf<T>();
        // A value that already holds exactly this type skips the conversion.
        plain = exact ? *exact : FromValue<T>(value);
        std::memcpy(at, &plain, sizeof plain);
    });
}

std::string ReadText(MonoObject* text) {
    if (!text) return {};
    auto* string = reinterpret_cast<MonoString*>(text);
    const std::span units(mono_string_chars(string), mono_string_length(string));
    std::u32string points;
    points.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        // The subtraction is unsigned, so a unit below the range wraps to a huge number and one
        // comparison checks both ends. The units d83d de00 give high 0x3d and low 0x200, hence
        // 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600.
        const char32_t high = units[i] - kHighSurrogates;
        // The last unit is paired with 0, which wraps as well, so a high surrogate at the end
        // counts as unpaired.
        const char32_t low = (i + 1 < units.size() ? units[i + 1] : 0) - kLowSurrogates;
        if (high < kSurrogateRange && low < kSurrogateRange) {
            points += kFirstPaired + high * kSurrogateRange + low;
            ++i;
        } else {
            // Twice the range covers both kinds of surrogate, d800 to dfff; one without its
            // partner becomes the replacement character.
            points += high < 2 * kSurrogateRange ? kReplacement : units[i];
        }
    }
    return EncodeUtf8(points);
}

MonoObject* MakeText(Domain& domain, std::string_view text) {
    std::vector<mono_unichar2> units;
    units.reserve(text.size() + 1);
    for (const char32_t point : DecodeUtf8(text)) {
        if (point < kFirstPaired) {
            units.push_back(point);
        } else {
            // The reverse of ReadText: 0x1f600 leaves 0xf600, which splits into 0x3d and 0x200,
            // giving d83d de00.
            units.push_back(kHighSurrogates + (point - kFirstPaired) / kSurrogateRange);
            units.push_back(kLowSurrogates + (point - kFirstPaired) % kSurrogateRange);
        }
    }
    return reinterpret_cast<MonoObject*>(mono_string_new_utf16(domain.Handle(), units.data(), units.size()));
}

std::span<std::uint8_t> BytesOf(MonoObject* array) {
    // The span views the array's own storage, so it holds only while the caller keeps the array
    // itself in a local variable.
    auto* bytes = reinterpret_cast<MonoArray*>(array);
    return {mono_array_addr(bytes, std::uint8_t, 0), mono_array_length(bytes)};
}

Value Call(Domain& domain, const Signature& signature, MonoObject* target, std::span<const Value> arguments) {
    if (!signature.isCallable || arguments.size() != signature.parameters.size()) {
        throw Error("The script method {} cannot be called with {} arguments",
                    mono_method_get_name(signature.method), arguments.size());
    }
    // Each plain argument gets a cell of its own that lives until Invoke returns. SignatureOf
    // marks methods with more than kMaxCallSlots parameters as not callable, so the check above
    // also keeps both arrays from overflowing.
    alignas(8) char plain[kMaxCallSlots][sizeof(Vector4)];
    void* pointers[kMaxCallSlots];
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Slot& slot = signature.parameters[i];
        if (slot.IsPlain()) {
            StorePlain(slot.plainKind, arguments[i], pointers[i] = plain[i]);
        } else {
            MonoObject* object = ToManaged(domain, arguments[i], slot.type);
            // The runtime expects the address of the data for a value type, but the object itself
            // for a reference. Enumerations that are not stored as an int come this way.
            pointers[i] = mono_class_is_valuetype(slot.type) ? mono_object_unbox(object) : object;
        }
    }
    void* self = target && signature.isOnValueType ? mono_object_unbox(target) : target;
    MonoObject* result = domain.Invoke(signature.method, self, pointers);
    // A method without a result and one that returns null both give an empty Value.
    return result ? ToNative(domain, result, signature.result.type) : Value();
}

}  // namespace tarn::mono
