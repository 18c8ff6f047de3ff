#include "script_host/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeScriptHostTypes(TypeRegistry&) {}

}  // namespace tarn
