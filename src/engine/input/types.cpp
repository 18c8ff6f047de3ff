#include "engine/input/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeInputTypes(TypeRegistry&) {}

}  // namespace tarn
