/*
 * Declares the one call that registers the platform types.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribePlatformTypes(TypeRegistry& types);

}  // namespace tarn
