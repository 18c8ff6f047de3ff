/*
 * Describes three map components to the type registry, each with Component as its base, by pairing
 * names with pointers to members. The name and the pointer are independent: renaming a member in
 * its class leaves the registered name as the string has it.
 */
#include "world/map/types.h"

#include "engine/reflect/describe.h"
#include "engine/render/material.h"
#include "world/map/map_line.h"
#include "world/map/world_map_control.h"
#include "world/map/world_mark.h"

namespace tarn {

void DescribeMapTypes(TypeRegistry& types) {
    // The methods given here take no arguments; CreateLine, SetAreaColor and SetMaterial, which
    // need some, are left out. So are the line lists and the two maps, which are filled while the
    // component runs.
    types.Describe<MapLine, Component>("MapLine")
        .Field("lineMainParent", &MapLine::lineMainParent)
        .Field("lineAreaParent", &MapLine::lineAreaParent)
        .Field("lineOtherParent", &MapLine::lineOtherParent)
        .Field("lineMainPrefab", &MapLine::lineMainPrefab)
        .Field("lineAreaPrefab", &MapLine::lineAreaPrefab)
        .Field("lineOtherPrefab", &MapLine::lineOtherPrefab)
        .Field("centerPos", &MapLine::centerPos)
        .Field("radius", &MapLine::radius)
        .Field("pointCount", &MapLine::pointCount)
        .Field("height", &MapLine::height)
        .Field("lineWidth", &MapLine::lineWidth)
        .Field("pointCount_block", &MapLine::pointCount_block)
        .Field("height_block", &MapLine::height_block)
        .Field("lineWidth_block", &MapLine::lineWidth_block)
        .Field("blockInterval", &MapLine::blockInterval)
        .Field("mat_in", &MapLine::mat_in)
        .Field("mat_out", &MapLine::mat_out)
        .Field("pointCount_other", &MapLine::pointCount_other)
        .Field("height_other", &MapLine::height_other)
        .Field("lineWidth_other", &MapLine::lineWidth_other)
        .Field("circleCount", &MapLine::circleCount)
        .Field("lineAngle", &MapLine::lineAngle)
        .Field("trans_other", &MapLine::trans_other)
        .Field("cell", &MapLine::cell)
        .Method("SetLine", &MapLine::SetLine)
        .Method("ClearAllLine", &MapLine::ClearAllLine)
        .Method("SetColor", &MapLine::SetColor);

    // Only the two parents are described as fields, since OnWake builds the private maps from
    // their children.
    types.Describe<WorldMapControl, Component>("WorldMapControl")
        .Field("area", &WorldMapControl::area)
        .Field("info", &WorldMapControl::info)
        .Method("ShowEnemyInfo", &WorldMapControl::ShowEnemyInfo)
        .Method("ShowResInfo", &WorldMapControl::ShowResInfo);

    // These are the six fields that Init fills. SetPos uses scale as it finds it and does not
    // derive it from rect, so a scale set by name stays in force until Init runs.
    types.Describe<WorldMark, Component>("WorldMark")
        .Field("target", &WorldMark::target)
        .Field("rect", &WorldMark::rect)
        .Field("worldCamera", &WorldMark::worldCamera)
        .Field("uiCamera", &WorldMark::uiCamera)
        .Field("offset", &WorldMark::offset)
        .Field("scale", &WorldMark::scale)
        .Method("SetPos", &WorldMark::SetPos);
}

}  // namespace tarn
