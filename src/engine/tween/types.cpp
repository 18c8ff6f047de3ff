#include "engine/tween/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeTweenTypes(TypeRegistry&) {}

}  // namespace tarn
