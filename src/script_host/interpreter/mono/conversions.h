#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/type_ref.h"
#include "engine/reflect/value.h"
#include "script_host/interpreter/mono/handles.h"

// Values to the script's objects and back. Use these inside an Entry. A value that does not fit throws.
namespace tarn::mono {

class Domain;
struct Signature;

// For kPlainKinds and enumerations.
Value LoadPlain(TypeKind kind, const void* at);
void StorePlain(TypeKind kind, const Value& value, void* at);

// Null reads as the empty text.
std::string ReadText(MonoObject* text);
MonoObject* MakeText(Domain& domain, std::string_view text);
std::span<std::uint8_t> BytesOf(MonoObject* array);

// `declared` is the type of the parameter, result or element that the object is; null stands for "object".
// Where that is all it says, an enumerator or an adaptable object stays the script's own.
Value ToNative(Domain& domain, MonoObject* object, MonoClass* declared = nullptr);
// Plain values come boxed.
MonoObject* ToManaged(Domain& domain, const Value& value, MonoClass* declared = nullptr);

Value Call(Domain& domain, const Signature& signature, MonoObject* target, std::span<const Value> arguments);

}  // namespace tarn::mono
