/*
 * Drives the editor: mouse input, the generated layout and the reading back all work on one list
 * of marks, allTextMark. A mark's name carries area, type and cell from AddMark to SaveCurCityPos,
 * whose export GetLastCityPos turns back into marks. The Save operations check their input and
 * build the whole text before they write, so bad input leaves the files as they were.
 */
#include "tools/editors/point_editor/save_points.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/reflect/value.h"
#include "engine/render/camera.h"
#include "engine/render/pixel_texture.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "tools/editors/point_editor/cell_scan.h"
#include "world/map/map_line.h"
#include "world/map/ring_areas.h"

namespace tarn {
namespace {

using namespace PointEditor;

constexpr char filename_areaPos[] = "MapPoints";
constexpr char filename_cityPos[] = "CityPos";
// The marks as edited; CityPos holds the generated layout and is not read back here.
constexpr char filename_cityPos1[] = "CityPos1";
constexpr char filename_resPos[] = "ResPos";
constexpr char filename_envPos[] = "EnvPos";

constexpr size_t kEnvTemplateCount = 5;

Vector2 OnMapPlane(Vector3 world) {
    // World z is the map's y; world y is merely the height.
    return {world.x, world.z};
}

// Depth 0 serves because the camera is orthographic and looks straight down, so depth changes
// neither x nor z.
Vector2 MouseOnMap() {
    return OnMapPlane(Required(Camera::Main(), "The main camera").ScreenToWorld({Input::MousePosition(), 0}));
}

void ShowText(const SceneEntity& holder, std::string text) {
    Required(holder.GetComponentBelow<Text>(true), "The text of " + holder.Path()).SetText(std::move(text));
}

}  // namespace

void SavePoints::OnStart() {
    const MapLine& lines = Required(mapLine, "mapLine");
    lines.lineMainParent->Owner().SetActive(true);
    lines.lineOtherParent->Owner().SetActive(true);

    for (int type = 1; const Ref<Toggle>& toggle : toggles) {
        // type is captured by value, since the callback outlives the loop variable. The first
        // toggle stands for type 1.
        Required(toggle, "toggles").onValueChanged.AddListener({this, [this, type](bool isOn) {
                                                                    OnToggleValueChanged(isOn, type);
                                                                }});
        ++type;
    }
}

void SavePoints::OnFrame() {
    // Handled before Shift, so a click in the same frame still acts in the old mode.
    if (Input::WasPressed(MouseButton::Right)) canMark ? MarkUnderMouse() : CleanSelectPoint();
    if (Input::WasPressed(Key::Shift)) {
        canMark = !canMark;
        Required(text_tip, "text_tip").SetText(canMark ? "可以标记点" : "删除标记点");
    }
}

void SavePoints::OnToggleValueChanged(bool isOn, int type) {
    // A toggle going off is ignored, so it does not matter whether the old or the new one reports
    // first.
    if (isOn) curType = type;
}

int SavePoints::GetAreaIdByPos(Vector2 pos) {
    return RingAreas::AreaAt(pos);
}

void SavePoints::MarkUnderMouse() {
    const Vector2 mouse = MouseOnMap();
    const int x = TruncateToInt(mouse.x), y = TruncateToInt(mouse.y);
    // The area is looked up for the cell and not for the exact mouse point, so that both parts of
    // the mark's name agree: (120.7, 80.2) becomes (120, 80), code 40120.
    const int areaId = GetAreaIdByPos({x, y});
    // The disc reaches one cell past the map in the east and the north, where there is no code to give.
    if (areaId != 0 && IsOnMap(x, y)) AddMark(areaId, curType, Vector2ToInt(x, y));
}

void SavePoints::AddMark(int areaId, int type, int cell) {
    SceneObject& mark = Instantiate(Required(textTipPrefab, "textTipPrefab"), cityPosParent);
    // Listed before the remaining steps, so that a mark can still be cleared if one of them
    // throws.
    allTextMark.emplace_back(mark);
    mark.SetName(fmt::format("{}_{}_{}", areaId, type, cell));
    mark.SetActive(true);
    mark.GetTransform().SetPosition(IntToVector3(cell));
    ShowText(mark, std::to_string(type));
}

void SavePoints::CleanSelectPoint() {
    const Vector2 mouse = MouseOnMap();
    if (GetAreaIdByPos(mouse) == 0) return;

    const auto found = std::ranges::find_if(allTextMark, [&](const Ref<SceneObject>& mark) {
        if (!mark) return false;
        const Vector2 gap = glm::abs(OnMapPlane(mark->GetTransform().Position()) - mouse);
        // The reach is a square, not a circle: with an offset of 10, a gap of (9, 9) hits and (10,
        // 0) misses.
        return std::max(gap.x, gap.y) < deleteOffset;
    });
    if (found == allTextMark.end()) return;
    // Destroy comes first, because erase ends the element that found points to.
    Destroy(*found);
    allTextMark.erase(found);
}

void SavePoints::ClearAllTextMark() {
    while (!allTextMark.empty()) ClearLastTextMark();
}

void SavePoints::ClearLastTextMark() {
    if (allTextMark.empty()) return;
    Destroy(allTextMark.back());
    allTextMark.pop_back();
}

// A larger one would reach past the map, where cell codes run into the next row.
int SavePoints::CheckedRadius() const {
    if (radius < 1 || radius > kMapSide / 2)
        throw Error("radius: {} is not between 1 and {}", radius, kMapSide / 2);
    return radius;
}

void SavePoints::SaveAllPos() {
    SaveExport(filename_areaPos, CellScan(CheckedRadius()).AreaTable());
}

void SavePoints::SaveResPos() {
    SaveExport(filename_resPos, CellScan(CheckedRadius()).ResourceTable());
}

void SavePoints::SaveCityPos() {
    const std::vector<MapPosInfo> sites = GenerateCitySites(CheckedRadius());
    // These join the marks already there, so a second run doubles them and SaveCurCityPos then
    // lists both.
    for (const MapPosInfo& site : sites) AddMark(site.areaId, site.type, site.cityPos);
    SaveExport(filename_cityPos, CityTable(sites));
}

void SavePoints::SaveCurCityPos() {
    std::vector<MapPosInfo> sites;
    for (const Ref<SceneObject>& mark : allTextMark) {
        if (!mark) continue;
        // Read from the name, not the position, so moving a mark in the scene does not change what
        // is exported.
        const std::optional<MapPosInfo> site = ParseSite(Split(mark->Name(), "_"));
        if (!site) throw Error("{}: a mark's name must be area_type_cell", mark->Path());
        sites.push_back(*site);
    }
    SaveExport(filename_cityPos1, CityTable(std::move(sites)));
}

void SavePoints::GetLastCityPos() {
    const std::vector<MapPosInfo> sites = ParseCityTable(ReadBack(filename_cityPos1));
    // Cleared after the read, so a read that throws keeps the marks; a missing file counts as
    // empty text and leaves none.
    ClearAllTextMark();
    for (const MapPosInfo& site : sites) AddMark(site.areaId, site.type, site.cityPos);
}

void SavePoints::SaveEnvPos() {
    // Taking first() of a shorter span is undefined, so the count is checked beforehand.
    if (textAsset_env_1.size() < kEnvTemplateCount) {
        throw Error("{}.txt needs {} templates, but textAsset_env_1 of {} has {}", filename_envPos,
                    kEnvTemplateCount, Path(), textAsset_env_1.size());
    }
    std::vector<EnvTemplate> templates;
    for (const auto& asset : std::span(textAsset_env_1).first(kEnvTemplateCount))
        templates.push_back(ParseEnvTemplate(Required(asset, "textAsset_env_1")));

    const std::string text =
        EnvironmentTable(templates, Required(map, "map"), GetAreaOpenList(), ReadCityCells());
    // The export goes first: if its folder is missing it throws, and the game's table stays
    // untouched.
    SaveExport(filename_envPos, text);
    SaveGameTable("c_envPos", text);
}

void SavePoints::GetWorldEnvType() {
    const Color color = Required(map, "map").Pixel(TruncateToInt(point.x), TruncateToInt(point.y));
    Required(img, "img").SetColor(color);
    ShowText(*img, Value(color).ToString());
}

}  // namespace tarn
