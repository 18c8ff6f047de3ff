/*
 * Declares the one call that registers this folder's types for reflection.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeAnimationTypes(TypeRegistry& types);

}  // namespace tarn
