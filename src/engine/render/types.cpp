#include "engine/render/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeRenderTypes(TypeRegistry&) {}

}  // namespace tarn
