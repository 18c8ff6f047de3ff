/*
 * Leaves the registry as it is: no host types are described.
 */
#include "engine/host/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeHostTypes(TypeRegistry&) {}

}  // namespace tarn
