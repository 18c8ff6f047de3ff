#include "net/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeNetTypes(TypeRegistry&) {}

}  // namespace tarn
