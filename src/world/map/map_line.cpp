/*
 * Lays copies of a cell out as a grid on waking, and on request redraws the area outlines from the
 * point lists that RingAreas computes. SetLine clears the old lines, files the new ones by area id
 * in blockLineDic and then applies the materials. Colour types live apart from the lines, in
 * areaTypeDic, so they outlast a redraw.
 */
#include "world/map/map_line.h"

#include "engine/scene/instantiate.h"
#include "world/map/ring_areas.h"

namespace tarn {
namespace {

constexpr int kCellsPerSide = 5;
constexpr float kCellSize = 100;

SceneObject& MakeNamed(const SceneObject& original, std::string name, Ref<Transform> parent) {
    SceneObject& object = Instantiate(original, parent);
    object.SetName(std::move(name));
    object.SetActive(true);
    return object;
}

void DestroyAll(MapLine::Lines& lines) {
    for (const Ref<LineRenderer>& line : std::exchange(lines, {})) {
        if (line) Destroy(line->Owner());
    }
}

}  // namespace

void MapLine::OnWake() {
    Required(lineMainParent, "lineMainParent").Owner().SetActive(false);
    Required(lineAreaParent, "lineAreaParent").Owner().SetActive(false);
    Required(lineOtherParent, "lineOtherParent").Owner().SetActive(false);
    // Gives each area an empty list, because SetAreaColor and SetMaterial take a key in this map
    // as proof of a valid id.
    for (int areaId = 1; areaId <= RingAreas::kCount; ++areaId) blockLineDic[areaId] = {};

    // Each copy would wake and make further copies.
    if (GetTransform().IsWithin(Required(cell, "cell").GetTransform()))
        throw Error("cell: it holds the MapLine itself");
    for (int i = 0; i < kCellsPerSide; ++i) {
        for (int j = 0; j < kCellsPerSide; ++j) {
            // The half puts the copy at the middle of its square: i = 0, j = 4 gives (50, 0, 450).
            MakeNamed(*cell, fmt::format("{}_{}", i, j), trans_other)
                .GetTransform()
                .SetLocalPosition(kCellSize * Vector3(i + 0.5f, 0, j + 0.5f));
        }
    }
}

void MapLine::SetLine() {
    ClearAllLine();
    // From the centre outward.
    for (const int areaId : {13, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8}) {
        Lines& lines = blockLineDic[areaId];
        for (const auto& points : RingAreas::Outline(areaId, radius, blockInterval, pointCount_block)) {
            const bool isDisc = areaId == RingAreas::kCenterArea;
            LineRenderer& line = CreateLine(Required(lineAreaPrefab, "lineAreaPrefab"),
                                            isDisc ? "circle" : fmt::format("{}_{}", areaId, lines.size()),
                                            lineAreaParent, lineWidth_block);
            line.points.clear();
            // The outline is relative to the centre. With the default fields the disc's first
            // point, (0, 82.83), becomes (250, 332.83, 0.1).
            for (const Vector2& point : points)
                line.points.push_back(Vector3(point, height_block) + centerPos);
            lines.emplace_back(line);
        }
    }
    // The new lines carry the prefab's material until this call, and keep it where areaTypeDic has
    // no entry.
    SetColor();
}

void MapLine::ClearAllLine() {
    // Pointers, because a braced list of Lines would hold copies and the members would stay full.
    for (Lines* lines : {&circleList, &lineList_1, &lineList_2, &otherCircleList, &otherLineList})
        DestroyAll(*lines);
    for (auto& [areaId, lines] : blockLineDic) DestroyAll(lines);
}

LineRenderer& MapLine::CreateLine(const SceneObject& lineTemplate, std::string name, Ref<Transform> parent,
                                  float width) {
    auto& line = MakeNamed(lineTemplate, std::move(name), parent).Require<LineRenderer>();
    line.startWidth = line.endWidth = width;
    return line;
}

void MapLine::SetAreaColor(int areaId, int type) {
    if (!blockLineDic.contains(areaId)) throw Error("areaId: {} is not an area", areaId);
    // Resets the chosen area as well, so its own type must be written afterwards.
    for (int other = 1; other <= RingAreas::kCount; ++other) areaTypeDic[other] = 0;
    areaTypeDic[areaId] = type;
    SetColor();
}

void MapLine::SetColor() {
    for (const auto& [areaId, type] : areaTypeDic) SetMaterial(areaId, type);
}

void MapLine::SetMaterial(int areaId, int type) {
    if (!blockLineDic.contains(areaId)) throw Error("areaId: {} is not an area", areaId);
    // The index follows the order of Outline: 0 inner arc, 1 outer arc, 2 first edge, 3 last edge.
    // The disc's single line also has index 0, hence the separate test for the centre.
    for (int index = 0; const Ref<LineRenderer>& line : blockLineDic[areaId]) {
        // A material shades one side of its line. The inner arc and the last edge have the area on their
        // other side.
        const bool isOut = areaId != RingAreas::kCenterArea && (index == 0 || index == 3);
        line->SetSharedMaterial(isOut ? At(mat_out, type, "mat_out") : At(mat_in, type, "mat_in"));
        ++index;
    }
}

}  // namespace tarn
