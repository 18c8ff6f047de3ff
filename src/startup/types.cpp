#include "startup/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeStartupTypes(TypeRegistry&) {}

}  // namespace tarn
