/*
 * Declares the function that registers asset types and their JSON importers.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeAssetTypes(TypeRegistry& types);

}  // namespace tarn
