#include "ui/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeWidgetTypes(TypeRegistry&) {}

}  // namespace tarn
