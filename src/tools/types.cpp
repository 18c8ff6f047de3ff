#include "tools/types.h"

#include "tools/demos/reuse_grid_demo_types.h"

namespace tarn {

void DescribeToolTypes(TypeRegistry& types) {
    DescribeReuseGridDemoTypes(types);
}

}  // namespace tarn
