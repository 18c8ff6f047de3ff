/*
 * Declares the physics registration; the forward declaration spares includers the reflection
 * headers.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribePhysicsTypes(TypeRegistry& types);

}  // namespace tarn
