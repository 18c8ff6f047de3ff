/*
 * Declares the function that registers the diagnostics components.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeDiagnosticsTypes(TypeRegistry& types);

}  // namespace tarn
