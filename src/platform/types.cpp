#include "platform/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribePlatformTypes(TypeRegistry&) {}

}  // namespace tarn
