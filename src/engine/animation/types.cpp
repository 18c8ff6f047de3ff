#include "engine/animation/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeAnimationTypes(TypeRegistry&) {}

}  // namespace tarn
