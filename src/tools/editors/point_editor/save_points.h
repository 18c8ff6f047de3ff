#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "tools/editors/point_editor/city_sites.h"
#include "tools/editors/point_editor/environment.h"
#include "tools/editors/point_editor/map_cells.h"
#include "tools/editors/point_editor/tables.h"

namespace tarn {

class Image;
class MapLine;
class Text;
class Toggle;

// The world map's point editor, for a scene that looks straight down through an orthographic camera. The
// right mouse button places a typed mark or deletes one, Shift changes between the two, and the Save
// operations export the lists that the game's tables are made from (see tables.h for where).
class SavePoints final : public Component {
public:
    using MapPosInfo = PointEditor::MapPosInfo;
    using EnvPos = PointEditor::EnvPos;

    // The cells of each ring area, and those of each resource level.
    void SaveAllPos();
    void SaveResPos();
    // The standard city sites, which are also added to the marks.
    void SaveCityPos();
    // Random scenery, which also replaces the game's own table.
    void SaveEnvPos();
    // The sites as they are marked now, and the way back.
    void SaveCurCityPos();
    void GetLastCityPos();

    void ClearAllTextMark();
    void ClearLastTextMark();
    // Deletes the oldest mark near the mouse.
    void CleanSelectPoint();
    void OnToggleValueChanged(bool isOn, int type);

    // Shows the colour of `map` at `point` in `img`.
    void GetWorldEnvType();

    // The ring area, whatever `radius` is; 0 outside the map.
    static int GetAreaIdByPos(Vector2 pos);
    static constexpr auto& GetAreaIdByBlock = PointEditor::GetAreaIdByBlock;
    static constexpr auto& GetAreaOpenList = PointEditor::GetAreaOpenList;
    static constexpr auto& GetIntArrData = PointEditor::GetIntArrData;
    static constexpr auto& ChangeStrArrToInt = PointEditor::ChangeStrArrToInt;

    Ref<MapLine> mapLine;
    int radius = 250;  // of the exports, in cells
    Ref<SceneObject> textTipPrefab;
    Ref<Transform> cityPosParent;
    std::vector<Ref<Toggle>> toggles;  // by mark type, from 1
    int deleteOffset = 10;             // how near is near, in cells
    Ref<Text> text_tip;
    std::vector<std::shared_ptr<TextAsset>> textAsset_env_1;  // the first five are used
    std::shared_ptr<PixelTexture> map;
    Vector2 point{0};
    Ref<Image> img;

private:
    void OnStart() override;
    void OnFrame() override;

    void MarkUnderMouse();
    void AddMark(int areaId, int type, int cell);
    int CheckedRadius() const;

    bool canMark = true;
    int curType = 1;
    // Oldest first. A mark's name, "area_type_cell", is its only record.
    std::vector<Ref<SceneObject>> allTextMark;
};

}  // namespace tarn
