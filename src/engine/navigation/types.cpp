#include "engine/navigation/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeNavigationTypes(TypeRegistry&) {}

}  // namespace tarn
