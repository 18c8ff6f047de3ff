#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace tarn {

// Lays out the map's 5 by 5 grid cells and outlines its ring areas. Lines are drawn in their parent's x-y
// plane, which the scene lays onto the map. The three parents are deactivated when it wakes.
class MapLine final : public Component {
public:
    using Lines = std::vector<Ref<LineRenderer>>;

    // Draws every area's lines anew, in the colours set so far.
    void SetLine();
    void ClearAllLine();
    LineRenderer& CreateLine(const SceneObject& lineTemplate, std::string name, Ref<Transform> parent,
                             float width);

    // Gives one area a colour type and all the others type 0.
    void SetAreaColor(int areaId, int type);
    void SetColor();
    void SetMaterial(int areaId, int type);

    Ref<Transform> lineMainParent, lineAreaParent, lineOtherParent, trans_other;
    Ref<SceneObject> lineMainPrefab, lineAreaPrefab, lineOtherPrefab, cell;
    Vector3 centerPos{250, 250, 0};
    float radius = 250;

    // The area lines.
    int pointCount_block = 120;
    float height_block = 0.1f, lineWidth_block = 0.2f, blockInterval = 0.5f;
    std::vector<std::shared_ptr<Material>> mat_in, mat_out;  // by colour type
    std::map<int, Lines> blockLineDic;
    std::map<int, int> areaTypeDic;

    // Settings and lists of the main circles and further lines, for whoever draws those.
    int pointCount = 120, pointCount_other = 120, circleCount = 6, lineAngle = 30;
    float height = 0.1f, lineWidth = 0.5f, height_other = 0.05f, lineWidth_other = 0.1f;
    Lines circleList, lineList_1, lineList_2, otherCircleList, otherLineList;

private:
    void OnWake() override;
};

}  // namespace tarn
