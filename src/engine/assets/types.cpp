#include "engine/assets/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeAssetTypes(TypeRegistry&) {}

}  // namespace tarn
