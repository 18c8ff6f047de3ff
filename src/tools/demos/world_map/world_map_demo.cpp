/*
 * Builds a world map from a list of areas and lets a tap select one. OnWake makes a surface and a
 * billboard for each area, and OnStart then colours them and sets the lines. Each late frame
 * watches the fingers for a tap and updates the marks. Area ids follow list order from 1, in both
 * loops, and 0 stands for no selection.
 */
#include "tools/demos/world_map/world_map_demo.h"

#include "engine/input/gestures.h"
#include "engine/render/mesh.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text/text.h"
#include "world/map/map_line.h"
#include "world/map/ring_areas.h"
#include "world/map/world_map_control.h"
#include "world/map/world_mark.h"
#include "world/scenery/load_effect_by_name.h"

namespace tarn {
namespace {

constexpr float kTapSlack = 10;  // pixels

Vector3 OnMap(float bearing, float distance) {
    const Vector2 point = RingAreas::kMapCenter + RingAreas::PointAt(bearing, distance);
    return {point.x, 0, point.y};
}

// The first two texture coordinate sets hold the distances to the two arcs and to the two edges.
std::shared_ptr<Mesh> SectorMesh(const RingAreas::Sector& sector) {
    // Each bearing adds an inner and an outer vertex, so 60 degrees give 21 pairs and 20 quads.
    // The span has to be a multiple of the step for the last edge to be reached.
    constexpr int kStep = 3;
    // A disc has no inner arc or side edges, so its vertices get this large distance in their
    // place.
    constexpr float kNoEdge = 1000;
    const bool isDisc = sector.innerRadius == 0;

    MeshData data;
    for (int bearing = sector.firstBearing; bearing <= sector.lastBearing; bearing += kStep) {
        const Vector2 angles(bearing - sector.firstBearing, sector.lastBearing - bearing);
        for (const float radius : {sector.innerRadius, sector.outerRadius}) {
            data.vertices.push_back(OnMap(bearing, radius));
            // Between radii 20 and 30, the inner vertex gets (0, 10) and the outer one (10, 0).
            data.uvs[0].emplace_back(isDisc ? kNoEdge : radius - sector.innerRadius,
                                     sector.outerRadius - radius);
            // Angle in radians times radius is the length along the arc: 30 degrees at radius 10
            // is about 5.24.
            data.uvs[1].push_back(isDisc ? Vector2(kNoEdge) : glm::radians(angles) * radius);
        }
        const int last = static_cast<int>(data.vertices.size()) - 1;
        // The first pair has nothing to join to. The second makes last 3, and the triangles 0, 1,
        // 3 and 0, 3, 2.
        if (last > 1)
            data.indices.insert(data.indices.end(), {last - 3, last - 2, last, last - 3, last, last - 1});
    }
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace

void WorldMapDemo::OnWake() {
    for (int areaId = 1; const Area& area : areas) AddArea(areaId++, area);
}

void WorldMapDemo::AddArea(int areaId, const Area& area) {
    const auto& control = Require<WorldMapControl>();
    const RingAreas::Sector sector = RingAreas::SectorOf(areaId);

    SceneObject& surface = Instantiate(*areaTemplate, control.area);
    surface.SetName(std::to_string(areaId));
    surface.Require<MeshRenderer>().mesh = SectorMesh(sector);

    SceneObject& billboard = Instantiate(*infoTemplate, control.info);
    billboard.SetName(surface.Name());
    // The disc's stands south of the capital, the others in the middle of their areas.
    const float distance =
        sector.innerRadius == 0 ? 0.75f * sector.outerRadius : (sector.innerRadius + sector.outerRadius) / 2;
    // Dividing by a float keeps half degrees: bearings 0 and 45 give 22.5.
    billboard.GetTransform().SetLocalPosition(
        OnMap((sector.firstBearing + sector.lastBearing) / 2.0f, distance));
    billboard.Child("AreaInfo/Bg/Title").Require<Text>().SetText(area.title);
    billboard.Child("AreaInfo/Bg/Info_bandit/Text").Require<Text>().SetText(area.bandits);
    billboard.Child("AreaInfo/Bg/Info_res/Text").Require<Text>().SetText(area.resources);
}

void WorldMapDemo::OnStart() {
    auto& control = Require<WorldMapControl>();
    for (int areaId = 1; const Area& area : areas) {
        control.ShowAreaCampColor(areaId, area.camp);
        // The id goes up only here, after its last use, so both lines mean the same area.
        lines->areaTypeDic[areaId++] = area.camp;
    }
    // By now areaTypeDic holds the camp of every area.
    lines->SetLine();
    lines->lineAreaParent->Owner().SetActive(true);
    control.ShowEnemyInfo(true);
    control.ShowResInfo(true);
    control.LookAtCam(Camera::Main()->GetTransform(), true);
}

void WorldMapDemo::OnLateFrame() {
    WatchForTap();
    for (const Ref<WorldMark>& mark : marks) mark->SetPos();
}

void WorldMapDemo::WatchForTap() {
    const std::vector<Finger> fingers = Gestures::Fingers();
    if (!fingers.empty()) {
        if (!pressedAt_) pressedAt_ = fingers[0].position;
        // The flag sticks until release, so a finger that strays 12 pixels and comes back, or a
        // second finger, rules out a tap.
        dragged_ |= fingers.size() > 1 || glm::distance(*pressedAt_, fingers[0].position) > kTapSlack;
    } else if (const auto pressed = std::exchange(pressedAt_, {});
               pressed && !std::exchange(dragged_, false)) {
        // Reached on the first frame without fingers, with the place where the press began, not
        // where it ended.
        Tap(*pressed);
    }
}

void WorldMapDemo::Tap(Vector2 screenPosition) {
    const Ray ray = Camera::Main()->ScreenRay(screenPosition);
    // A level or rising ray does not come down to the sea plane at y = 0.
    if (ray.direction.y >= 0) return;
    // From a height of 50 with direction.y at -0.5, the ray is followed for 100.
    const Vector3 onSea = ray.At(-ray.origin.y / ray.direction.y);

    auto& control = Require<WorldMapControl>();
    control.TapArea(RingAreas::AreaAt({onSea.x, onSea.z}), {});
    // The choice is read back from the control after the tap, and not taken from AreaAt.
    Log::Info("Selected area: {}", control.curChooseAreaId);
    if (!pickEffect) return;
    SceneObject& place = pickEffect->effectTrans->Owner();
    place.SetActive(control.curChooseAreaId != 0);
    if (control.curChooseAreaId == 0) return;
    // Only x and z follow the tap; the effect keeps its own height.
    place.GetTransform().SetPosition({onSea.x, place.GetTransform().Position().y, onSea.z});
    pickEffect->LoadEffect(0);
}

}  // namespace tarn
