#pragma once

#include "battle_test/manager_battle.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/scene_asset.h"
#include "engine/input/made_up_input.h"
#include "engine/render/camera.h"
#include "support/ui_test.h"

namespace tarn::BattleTest {

// The sample's battle scene, without the script, set up but not started.
class BattleFixture : public UiTest {
protected:
    BattleFixture() {
        UseSample();
        BuiltinResources::Require<SceneAsset>("Scenes/BattleTest")->Open(SceneMode::Single);
        DestroyAtOnce(SceneObject::Find("/Script"));
        Step();
    }

    static Manager_Battle& Manager() { return *Manager_Battle::Instance(); }
    static Battle_Unit_Hero& Blue() { return *Manager().heroUnitDic_A.at(1); }
    static Battle_Unit_Hero& Red() { return *Manager().heroUnitDic_B.at(1); }
    static Vector3 Where(const Battle_Unit& unit) { return unit.go->GetTransform().Position(); }

    void PressButton(std::string_view name) { Click(*SceneObject::Find(name)); }

    // Through the scene's buttons; the types count from 1.
    void Start(int blueType = 1, int redType = 1) {
        for (int i = 1; i < blueType; ++i) PressButton("KindA");
        for (int i = 1; i < redType; ++i) PressButton("KindB");
        PressButton("Start");
    }

    void ClickAt(Vector3 world, MouseButton button) {
        MadeUpInput::Click(Manager().camera_3d->WorldToScreen(world), button);
        PlayInput();
    }

    void SelectHeroes() {
        ClickAt(Where(Blue()) + kUp, MouseButton::Left);
        ClickAt(Where(Red()) + kUp, MouseButton::Right);
    }

    // False when the time runs out first.
    [[nodiscard]] bool RunUntil(double seconds, const std::function<bool()>& condition) {
        for (; seconds > 0 && !condition(); seconds -= kFrame) Step();
        return condition();
    }

    // How many instances a pool holds, or how many of them are in use.
    static int Pooled(AssetPoolType type, bool onlyInUse = false) {
        int count = 0;
        for (const auto& [name, items] : Manager().poolDic.at(type).dic) {
            for (const auto& [id, item] : items) count += item->isUsing || !onlyInUse;
        }
        return count;
    }
    static int InUse(AssetPoolType type) { return Pooled(type, true); }
};

}  // namespace tarn::BattleTest
