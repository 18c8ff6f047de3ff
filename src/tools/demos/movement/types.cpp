/*
 * Describes the movement demos' components to the type registry, giving each listed field the name
 * by which reflection knows it.
 */
#include "tools/demos/types.h"

#include "engine/reflect/describe.h"
#include "tools/demos/movement/path_tween_test.h"
#include "tools/demos/movement/ship_line_contrl.h"

namespace tarn {

void DescribeMovementDemoTypes(TypeRegistry& types) {
    // The public clock is left out, being a function pointer for tests, and so are the private
    // timers and collections.
    types.Describe<ShipLineContrl, Component>("ShipLineContrl")
        .Field("move", &ShipLineContrl::move)
        .Field("obj", &ShipLineContrl::obj)
        .Field("offsetTime", &ShipLineContrl::offsetTime);
    types.Describe<PathTweenTest, Component>("PathTweenTest")
        .Field("ease", &PathTweenTest::ease)
        .Field("time", &PathTweenTest::time)
        .Field("lookAt", &PathTweenTest::lookAt)
        .Field("wpsList", &PathTweenTest::wpsList);
}

}  // namespace tarn
