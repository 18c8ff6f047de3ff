#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace tarn {

// Colours the areas by camp, highlights the tapped one, and looks after their billboards.
class WorldMapControl final : public Component {
public:
    void ShowAreaCampColor(int areaId, int type);
    // Selects the area, or deselects it and calls back when it is the selected one. An area that has been
    // given no camp counts as type 0.
    void TapArea(int areaId, Action onDeselect);

    // A badge without a text stays hidden.
    void ShowEnemyInfo(bool show) { ShowBadges("AreaInfo/Bg/Info_bandit", show); }
    void ShowResInfo(bool show) { ShowBadges("AreaInfo/Bg/Info_res", show); }
    // While `look` is set, the billboards turn with the camera.
    void LookAtCam(Ref<Transform> cam, bool look);

    // The parents of the area meshes and of the billboards; each child is named by its area's id.
    Ref<Transform> area, info;
    int curChooseAreaId = 0;  // 0 for none

    // By camp type: the fill, and the edge of the selected area.
    static constexpr std::array campColor = {Colors::kClear, Color::FromBytes(185, 125, 23, 38),
                                             Color::FromBytes(0, 126, 255, 14),
                                             Color::FromBytes(178, 2, 71, 43)};
    static constexpr std::array clickColor = {
        Color::FromBytes(28, 248, 0, 10), Color::FromBytes(152, 85, 0, 10), Color::FromBytes(0, 126, 255, 14),
        Color::FromBytes(178, 2, 71, 43)};

private:
    void OnWake() override;
    void OnFrame() override;
    void SetEdge(int areaId, Color color);
    void ShowBadges(std::string_view path, bool show);

    std::map<int, Ref<MeshRenderer>> allAreaDic;
    std::map<int, Ref<Transform>> allInfoDic;
    std::map<int, int> areaCampDic;
    Ref<Transform> trans_cam;
    bool isLook = false;
};

}  // namespace tarn
