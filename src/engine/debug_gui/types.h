/*
 * Declares the function that registers the debug GUI's types for reflection.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeDebugGuiTypes(TypeRegistry& types);

}  // namespace tarn
