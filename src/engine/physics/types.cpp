#include "engine/physics/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribePhysicsTypes(TypeRegistry&) {}

}  // namespace tarn
