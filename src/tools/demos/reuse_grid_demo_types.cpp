/*
 * Describes the adaptive grid demo to the type registry, under a dotted name that mirrors its C++
 * namespaces.
 */
#include "tools/demos/reuse_grid_demo_types.h"

#include "engine/reflect/describe.h"
#include "tools/demos/reuse_grid_demo.h"

namespace tarn {

void DescribeReuseGridDemoTypes(TypeRegistry& types) {
    using Demo = ReuseContent::Demo::Demo_AdaptiveReuseGrid;
    // The member is delete_ because delete is a C++ keyword.
    types.Describe<Demo, Component>("ReuseContent.Demo.Demo_AdaptiveReuseGrid")
        .Field("add", &Demo::add)
        .Field("delete", &Demo::delete_)
        .Field("flush", &Demo::flush)
        .Field("grid", &Demo::grid);
}

}  // namespace tarn
