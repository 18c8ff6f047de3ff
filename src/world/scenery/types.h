/*
 * Declares the registration of the scenery types, called by DescribeWorldTypes.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeSceneryTypes(TypeRegistry& types);

}  // namespace tarn
