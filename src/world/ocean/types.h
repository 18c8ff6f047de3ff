/*
 * Declares the call that adds the ocean's types to a registry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeOceanTypes(TypeRegistry& types);

}  // namespace tarn
