/*
 * Caches its object, transform and instance id on waking, then reports its life cycle through one
 * helper that is given the IUISystem method to call.
 */
#include "core/ui/ui_view.h"

#include "core/registry/game_main.h"
#include "core/ui/ui_system.h"

namespace tarn {

void UIView::OnWake() {
    mGO = Owner();
    mTF = GetTransform();
    instanceID = Owner().GetInstanceId();
}

void UIView::OnEnable() {
    Report(&IUISystem::OnShow);
}

void UIView::OnDisable() {
    Report(&IUISystem::OnHide);
}

void UIView::OnDestroy() {
    Report(&IUISystem::BeforeDestroy);
}

void UIView::Report(void (IUISystem::*event)(int)) const {
    const Ref<GameMain> main = GameMain::Instance();
    // Without a GameMain or a system the report is dropped, not queued.
    if (IUISystem* system = main ? main->GetTFWSystem<IUISystem>() : nullptr) (system->*event)(instanceID);
}

}  // namespace tarn
