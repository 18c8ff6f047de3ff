#include "engine/scene/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeSceneTypes(TypeRegistry&) {}

}  // namespace tarn
