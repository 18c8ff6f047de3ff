/*
 * Registers the demo types by calling each group's function in turn; a new group needs its call
 * added here.
 */
#include "tools/demos/types.h"

namespace tarn {

void DescribeDemoTypes(TypeRegistry& types) {
    DescribeAssetDemoTypes(types);
    DescribeCallOverheadTypes(types);
    DescribeCameraDemoTypes(types);
    DescribeModelDemoTypes(types);
    DescribeMovementDemoTypes(types);
    DescribeWidgetDemoTypes(types);
    DescribeWorldMapDemoTypes(types);
}

}  // namespace tarn
