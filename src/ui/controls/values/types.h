/*
 * Declares the function that describes the value widgets to a type registry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeValueControlTypes(TypeRegistry& types);

}  // namespace tarn
