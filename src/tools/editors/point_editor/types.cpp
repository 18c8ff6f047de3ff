/*
 * Registers SavePoints with the type registry as a Component, pairing names with member pointers.
 * The strings are independent of the C++ names, so renaming a member does not change the name it
 * is registered under. The public instance methods are listed, but the static helpers and the
 * private mark state are not. The header of SavePoints merely declares several of the types that
 * its fields refer to; the includes here complete them.
 */
#include "tools/editors/types.h"

#include "engine/reflect/describe.h"
#include "engine/render/pixel_texture.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "tools/editors/point_editor/save_points.h"
#include "world/map/map_line.h"

namespace tarn {

void DescribePointEditorTypes(TypeRegistry& types) {
    types.Describe<SavePoints, Component>("SavePoints")
        .Field("mapLine", &SavePoints::mapLine)
        .Field("radius", &SavePoints::radius)
        .Field("textTipPrefab", &SavePoints::textTipPrefab)
        .Field("cityPosParent", &SavePoints::cityPosParent)
        .Field("toggles", &SavePoints::toggles)
        .Field("deleteOffset", &SavePoints::deleteOffset)
        .Field("text_tip", &SavePoints::text_tip)
        .Field("textAsset_env_1", &SavePoints::textAsset_env_1)
        .Field("map", &SavePoints::map)
        .Field("point", &SavePoints::point)
        .Field("img", &SavePoints::img)
        .Method("SaveAllPos", &SavePoints::SaveAllPos)
        .Method("SaveResPos", &SavePoints::SaveResPos)
        .Method("SaveCityPos", &SavePoints::SaveCityPos)
        .Method("SaveEnvPos", &SavePoints::SaveEnvPos)
        .Method("SaveCurCityPos", &SavePoints::SaveCurCityPos)
        .Method("GetLastCityPos", &SavePoints::GetLastCityPos)
        .Method("ClearAllTextMark", &SavePoints::ClearAllTextMark)
        .Method("ClearLastTextMark", &SavePoints::ClearLastTextMark)
        .Method("CleanSelectPoint", &SavePoints::CleanSelectPoint)
        .Method("OnToggleValueChanged", &SavePoints::OnToggleValueChanged)
        .Method("GetWorldEnvType", &SavePoints::GetWorldEnvType);
}

}  // namespace tarn
