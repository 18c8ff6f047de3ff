/*
 * Indexes area meshes and billboards by the number in each child's name, then colours, highlights
 * and turns them through those maps. OnWake fills the maps, so it has to run before the other
 * methods can find an area. ShowAreaCampColor records the camp from which TapArea later picks the
 * edge colour.
 */
#include "world/map/world_map_control.h"

#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"

namespace tarn {
namespace {

int AreaIdOf(const Transform& child) {
    const std::optional<int> id = ParseInt(child.Name());
    if (!id) throw Error("\"{}\" is not named by an area id", child.Path());
    return *id;
}

}  // namespace

void WorldMapControl::OnWake() {
    // If two children carry the same id, the later one replaces the earlier.
    for (Transform* child : Required(area, "area").Children())
        allAreaDic[AreaIdOf(*child)] = child->Require<MeshRenderer>();
    for (Transform* child : Required(info, "info").Children()) allInfoDic[AreaIdOf(*child)] = child;
}

void WorldMapControl::OnFrame() {
    if (!isLook || !trans_cam) return;
    for (const auto& [areaId, billboard] : allInfoDic) billboard->SetRotation(trans_cam->Rotation());
}

void WorldMapControl::LookAtCam(Ref<Transform> cam, bool look) {
    trans_cam = cam;
    isLook = look;
}

void WorldMapControl::ShowAreaCampColor(int areaId, int type) {
    if (!allAreaDic.contains(areaId)) throw Error("areaId: there is no mesh for area {}", areaId);
    allAreaDic[areaId]->properties.SetColor("_Color2", At(campColor, type, "campColor"));
    SetEdge(areaId, Colors::kClear);
    areaCampDic[areaId] = type;
}

void WorldMapControl::TapArea(int areaId, Action onDeselect) {
    if (!allAreaDic.contains(areaId)) return;
    // Clearing the selection first means onDeselect already sees 0. With 3 selected, a tap on 5
    // clears the edge of 3 and lights 5; a second tap on 5 clears it and calls back.
    const int previous = std::exchange(curChooseAreaId, 0);
    if (previous != 0) {
        SetEdge(previous, Colors::kClear);
        if (previous == areaId) return onDeselect();
    }
    curChooseAreaId = areaId;
    // The same type indexes campColor and clickColor, so the two arrays must keep equal lengths.
    SetEdge(areaId, clickColor[areaCampDic[areaId]]);
}

void WorldMapControl::SetEdge(int areaId, Color color) {
    allAreaDic.at(areaId)->properties.SetColor("_NormalEdgeColor", color);
}

void WorldMapControl::ShowBadges(std::string_view path, bool show) {
    for (const auto& [areaId, billboard] : allInfoDic) {
        SceneObject& badge = billboard->Child(path);
        // The text is read at this moment, so a badge filled later needs another call to appear.
        badge.SetActive(show && !IsBlank(badge.Child("Text").Require<Text>().GetText()));
    }
}

}  // namespace tarn
