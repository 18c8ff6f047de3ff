#include "engine/ui/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeUiToolkitTypes(TypeRegistry&) {}

}  // namespace tarn
