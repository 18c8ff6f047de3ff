#include "tools/types.h"

#include "tools/demos/reuse_grid_demo_types.h"
#include "tools/demos/to_main.h"
#include "tools/demos/world_map_demo.h"

namespace tarn {

void DescribeToolTypes(TypeRegistry& types) {
    DescribeReuseGridDemoTypes(types);
    DescribeCallOverheadTest(types);
    DescribeWorldMapDemo(types);
}

}  // namespace tarn
