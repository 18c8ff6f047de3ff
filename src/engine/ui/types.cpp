/*
 * Describes the whole toolkit through one call, passing the same registry to each group in a fixed
 * order, from canvases to widgets.
 */
#include "engine/ui/types.h"

#include "engine/ui/layout/types.h"
#include "engine/ui/toolkit_types.h"
#include "engine/ui/widgets/types.h"

namespace tarn {

void DescribeUiToolkitTypes(TypeRegistry& types) {
    DescribeCanvasTypes(types);
    DescribeUiEventTypes(types);
    DescribeGraphicTypes(types);
    DescribeTextTypes(types);
    DescribeControlTypes(types);
    DescribeLayoutTypes(types);
    DescribeToolkitWidgetTypes(types);
}

}  // namespace tarn
