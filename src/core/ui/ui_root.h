#pragma once

#include "engine/scene/scene_object.h"

namespace tarn {

// The top of the UI, with its named layers. It outlives scene loads, and tells the script when the screen's
// size has changed.
class UIRoot final : public Component {
public:
    // The one that woke last.
    static inline Ref<UIRoot> Instance;

    // Of the canvas group on `canvas`, when it has one.
    void SetCanvasAlpha(Ref<SceneObject> canvas, float alpha);

    Ref<SceneObject> BgPanel, UIPanel, StayPanel, GuideCanvas, NoticeCanvas, BlurCanvas, MaskCanvas;
    Ref<Transform> TrBgPanel, TrUIPanel, TrStayPanel, TrGuideCanvas, TrNoticeCanvas, TrBlurCanvas,
        TrMaskCanvas;
    // Switches the size watch on. Its first check always reports a change.
    bool startCheck = false;

private:
    void OnWake() override;
    void OnFrame() override;

    static constexpr float offset_time = 1;
    float timer = 0;
    Vector2 lastScreenV2{0};
};

}  // namespace tarn
