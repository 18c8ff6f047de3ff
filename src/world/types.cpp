#include "world/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeWorldTypes(TypeRegistry&) {}

}  // namespace tarn
