#pragma once

#include <vector>

#include "engine/base/delegate.h"
#include "engine/scene/scene_object.h"

namespace tarn {

class PointerData;
class ToggleCtrl;

// One tab of the nearest group at or above its object.
class ToggleBtn : public Component {
public:
    void SetTabEnable(bool bActive);
    void SetTabRedPoint(bool bActive);
    // Whether pointers hit it.
    void SetTabState(bool enabled);

    int elementIdx = 0;
    Ref<SceneObject> selectObj;    // shown while it is highlighted
    Ref<SceneObject> redPointObj;  // a notice dot

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnClick(SceneObject& object, PointerData& data);

    Ref<ToggleCtrl> toggleCtrl;
};

// Highlights one of the tabs below it. It knows them from the first OnChangeTab on; an index that names none
// of them is ignored.
class ToggleCtrl final : public Component {
public:
    int CurHighIdx() const { return highlighted_; }
    // Looks for its tabs again, and numbers them anew when their count is another.
    void OnChangeTab(int idx);
    void OnTabClicked(int idx);

    void SetTabState(bool enabled);
    void SetTabShow(int idx, bool active);
    void SetTabRedPoint(int idx, bool active);

    float RefreshTime = 0;  // the shortest time between two accepted clicks
    ActionOf<int> TabChanged;

private:
    Ref<ToggleBtn> Tab(int idx) const;
    void ChangeTab(int idx);

    double lastTime = 0;
    int childCount = 0, highlighted_ = 0;
    std::vector<Ref<ToggleBtn>> tabBtnList;
};

}  // namespace tarn
