#include "engine/ui/types.h"

#include "engine/ui/toolkit_types.h"

namespace tarn {

void DescribeUiToolkitTypes(TypeRegistry& types) {
    DescribeCanvasTypes(types);
    DescribeUiEventTypes(types);
    DescribeGraphicTypes(types);
    DescribeTextTypes(types);
    DescribeControlTypes(types);
}

}  // namespace tarn
