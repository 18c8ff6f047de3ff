/*
 * Offers one call that describes the layout types to a registry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeLayoutTypes(TypeRegistry& types);

}  // namespace tarn
