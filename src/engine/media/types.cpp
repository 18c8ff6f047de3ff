#include "engine/media/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeMediaTypes(TypeRegistry&) {}

}  // namespace tarn
