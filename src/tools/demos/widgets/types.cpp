/*
 * Describes the widget demos' components to the type registry, with the buttons and grid that the
 * list demo needs wired up.
 */
#include "tools/demos/types.h"

#include "engine/reflect/describe.h"
#include "tools/demos/widgets/hyper_link_agreement.h"
#include "tools/demos/widgets/reuse_grid_demo.h"

namespace tarn {

void DescribeWidgetDemoTypes(TypeRegistry& types) {
    using Demo = ReuseContent::Demo::Demo_AdaptiveReuseGrid;
    types.Describe<Demo, Component>("ReuseContent.Demo.Demo_AdaptiveReuseGrid")
        .Field("add", &Demo::add)
        .Field("delete", &Demo::delete_)
        .Field("flush", &Demo::flush)
        .Field("grid", &Demo::grid);
    // It has no field to set, since it finds its text on its own object.
    types.Describe<HyperLink_agreement, Component>("HyperLink_agreement");
}

}  // namespace tarn
