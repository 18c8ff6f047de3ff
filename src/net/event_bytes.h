#pragma once

#include "engine/base/error.h"
#include "engine/reflect/value.h"

namespace tarn {

// The argument of an event that carries bytes; an error for the broadcaster when it is anything else.
inline const Bytes& EventBytes(const Value& obj) {
    if (obj.IsNone()) throw Error("The event's byte array is null");
    const Bytes* bytes = obj.GetIf<Bytes>();
    if (!bytes) throw Error("Cannot cast the event's argument to a byte array");
    return *bytes;
}

}  // namespace tarn
