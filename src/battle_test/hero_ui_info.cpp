/*
 * Fills, updates and gives back the pooled health bar of one hero. The constructor's callback sets
 * go, and while go is empty Refresh and Release do nothing.
 */
#include "battle_test/hero_ui_info.h"

#include "battle_test/battle_tool.h"
#include "battle_test/manager_battle.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"

namespace tarn::BattleTest {

Battle_HeroUIInfo::Battle_HeroUIInfo(const Battle_Unit_Hero& hero) {
    Manager_Battle::Instance()->GetUI_HeroInfo([&](SceneObject& bar) {
        go = bar;
        bar.GetTransform().SetParent(hero.go->GetTransform());
        bar.GetTransform().SetPosition(hero.trans_ui->Position());
        bar.SetActive(true);
        // A pooled bar may have served the other side before, so both are set.
        bar.Child("Root/A").SetActive(hero.isAtk);
        bar.Child("Root/B").SetActive(!hero.isAtk);
        slider = bar.GetComponentBelow<Slider>(true);
        text = bar.GetComponentBelow<Text>(true);
        Battle_Tool::LookAtCamera(bar);
        Refresh(hero, false);
    });
}

void Battle_HeroUIInfo::Refresh(const Battle_Unit_Hero& hero, bool animate) {
    if (!go) return;
    // 70 of 100 hit points give 0.7.
    const float share = InverseLerp(0, hero.hp_max, hero.hp_cur);
    // An earlier glide would go on writing its own value over the new one.
    Tweens::StopAll(*slider);
    if (animate) {
        Tweens::Property(*slider, &Slider::GetValue, &Slider::SetValue, share, 0.25f);
    } else {
        slider->SetValue(share);
    }
    text->SetText(fmt::format("{}/{}", hero.hp_cur, hero.hp_max));
}

// Emptying go makes a second Release or a late Refresh do nothing to a bar that may already serve
// another hero.
void Battle_HeroUIInfo::Release() {
    if (!go) return;
    const auto item = Manager_Battle::Instance()->GetAssetPoolItem(AssetPoolType::Battle_UI, kHeroInfoAsset,
                                                                   std::exchange(go, {})->GetInstanceId());
    if (item) item->Release();
}

}  // namespace tarn::BattleTest
