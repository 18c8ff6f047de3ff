#include "core/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeCoreTypes(TypeRegistry&) {}

}  // namespace tarn
