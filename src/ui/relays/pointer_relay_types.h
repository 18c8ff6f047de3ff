/*
 * Declares the registration of EventListener and the single-event relays.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribePointerRelayTypes(TypeRegistry& types);

}  // namespace tarn
