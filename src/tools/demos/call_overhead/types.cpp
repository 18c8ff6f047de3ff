#include "tools/demos/types.h"

#include "engine/reflect/describe.h"
#include "tools/demos/call_overhead/to_main.h"

namespace tarn {

void DescribeCallOverheadTypes(TypeRegistry& types) {
    types.Describe<ToMain, Component>("ToMain").Method("CreateGO", &ToMain::CreateGO, kBound);
}

}  // namespace tarn
