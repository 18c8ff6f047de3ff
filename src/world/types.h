/*
 * Declares the one call that registers all the world's areas.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeWorldTypes(TypeRegistry& types);

}  // namespace tarn
