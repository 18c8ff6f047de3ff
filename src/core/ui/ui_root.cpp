/*
 * Finds the UI's layers by fixed paths when it wakes and publishes itself as the shared instance.
 * While `startCheck` is on, it compares the screen's size about once a second and passes a change
 * to the script host.
 */
#include "core/ui/ui_root.h"

#include "core/registry/game_main.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/ui/canvas/canvas_group.h"

namespace tarn {

void UIRoot::OnWake() {
    const auto find = [this](std::string_view path, Ref<SceneObject>& panel, Ref<Transform>& transform) {
        panel = Child(path);
        transform = panel->GetTransform();
    };
    find("UIPanel/BgPanel", BgPanel, TrBgPanel);
    find("UIPanel/UIPanel", UIPanel, TrUIPanel);
    find("UIPanel/StayPanel", StayPanel, TrStayPanel);
    find("UIPanel/GuidePanel", GuideCanvas, TrGuideCanvas);
    find("UIPanel/NoticePanel", NoticeCanvas, TrNoticeCanvas);
    find("BlurCanvas/BlurPanel", BlurCanvas, TrBlurCanvas);
    find("BlurCanvas/MaskPanel", MaskCanvas, TrMaskCanvas);
    Owner().KeepAcrossLoads();
    Instance = this;
}

void UIRoot::OnFrame() {
    if (!startCheck) return;
    timer += Time::Delta();
    if (timer < offset_time) return;
    timer = 0;

    // The new size is stored before the host is looked up, so a change that comes while there is
    // no script host is not reported later.
    if (std::exchange(lastScreenV2, Screen().Size()) == Screen().Size()) return;
    const Ref<GameMain> main = GameMain::Instance();
    if (main && main->ScriptHost()) main->ScriptHost()->OnChangeCanvasScaler();
}

void UIRoot::SetCanvasAlpha(Ref<SceneObject> canvas, float alpha) {
    if (const auto group = canvas->GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace tarn
