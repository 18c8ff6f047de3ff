#include "tools/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeToolTypes(TypeRegistry&) {}

}  // namespace tarn
