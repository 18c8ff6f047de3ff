/*
 * Describes the world map demos to the type registry: the demo with its area records, and the
 * three navigation components. Private state such as a press in progress stays out.
 */
#include "tools/demos/types.h"

#include "engine/reflect/describe.h"
#include "engine/ui/controls/input_field.h"
#include "tools/demos/world_map/map_navigation.h"
#include "tools/demos/world_map/world_map_demo.h"
#include "world/map/map_line.h"
#include "world/map/world_mark.h"
#include "world/scenery/load_effect_by_name.h"

namespace tarn {

void DescribeWorldMapDemoTypes(TypeRegistry& types) {
    using Area = WorldMapDemo::Area;
    // An area has no Component base, because it is a record in the demo's areas list and not
    // attached to an object.
    types.Describe<Area>("WorldMapDemo.Area")
        .Field("title", &Area::title)
        .Field("camp", &Area::camp)
        .Field("bandits", &Area::bandits)
        .Field("resources", &Area::resources);
    types.Describe<WorldMapDemo, Component>("WorldMapDemo")
        .Field("areas", &WorldMapDemo::areas)
        .Field("areaTemplate", &WorldMapDemo::areaTemplate)
        .Field("infoTemplate", &WorldMapDemo::infoTemplate)
        .Field("lines", &WorldMapDemo::lines)
        .Field("marks", &WorldMapDemo::marks)
        .Field("pickEffect", &WorldMapDemo::pickEffect);

    types.Describe<ClickDebug, Component>("ClickDebug");
    // To is described as a method too: nothing in the component calls it, so the call has to come
    // from outside, such as from a UI event.
    types.Describe<ToPosition, Component>("ToPosition")
        .Field("inputX", &ToPosition::inputX)
        .Field("inputZ", &ToPosition::inputZ)
        .Method("To", &ToPosition::To);
    types.Describe<Anim_FollowObj, Component>("Anim_FollowObj").Field("path", &Anim_FollowObj::path);
}

}  // namespace tarn
