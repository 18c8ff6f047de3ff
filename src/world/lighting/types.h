/*
 * Declares the function through which the lighting types reach a TypeRegistry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeLightingTypes(TypeRegistry& types);

}  // namespace tarn
