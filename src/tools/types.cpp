/*
 * Registers the types of all tool groups by calling the function of each.
 */
#include "tools/types.h"

#include "tools/demos/types.h"
#include "tools/diagnostics/types.h"
#include "tools/editors/types.h"

namespace tarn {

void DescribeToolTypes(TypeRegistry& types) {
    DescribeDiagnosticsTypes(types);
    DescribeEditorTypes(types);
    DescribeDemoTypes(types);
}

}  // namespace tarn
