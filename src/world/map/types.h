/*
 * Declares the function that enters the map's components into a TypeRegistry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeMapTypes(TypeRegistry& types);

}  // namespace tarn
