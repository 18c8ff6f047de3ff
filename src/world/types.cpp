/*
 * Registers the types of the whole world by passing one registry to the function of each area in
 * turn: ocean, map, map camera, lighting and scenery.
 */
#include "world/types.h"

#include "world/camera/types.h"
#include "world/lighting/types.h"
#include "world/map/types.h"
#include "world/ocean/types.h"
#include "world/scenery/types.h"

namespace tarn {

void DescribeWorldTypes(TypeRegistry& types) {
    DescribeOceanTypes(types);
    DescribeMapTypes(types);
    DescribeMapCameraTypes(types);
    DescribeLightingTypes(types);
    DescribeSceneryTypes(types);
}

}  // namespace tarn
