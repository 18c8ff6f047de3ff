/*
 * Builds a hero with its soldiers and hands navigation, damage and ticks on to them. Each
 * constructor borrows a model from the manager, whose callback runs before GetModel returns, so go
 * tells at once whether there is one. Each model raises the hero's initModelCount, which must
 * reach armyCount + 1 before the manager ticks the battle.
 */
#include "battle_test/battle_unit_hero.h"

#include "battle_test/manager_battle.h"

namespace tarn::BattleTest {

Battle_Unit_Army::Battle_Unit_Army(std::string assetName, int index, bool isAtk, int type,
                                   const Battle_HeroPos& slot, Battle_Unit_Hero& hero)
    : Battle_Unit(std::move(assetName), index, isAtk, type), hero(hero) {
    // The parameter has been moved from by now, so the name is read from the member.
    Manager_Battle::Instance()->GetModel(AssetPoolType::Battle_Army, this->assetName,
                                         [&](SceneObject& model) {
                                             ++hero.initModelCount;
                                             Init(model, slot);
                                         });
}

Battle_Unit_Hero::Battle_Unit_Hero(std::string assetName, int index, bool isAtk, int type,
                                   const Battle_HeroPos& slot, int armyCount, int armyLv, int hp)
    : Battle_Unit(std::move(assetName), index, isAtk, type), hp_max(hp), hp_cur(hp) {
    Manager_Battle::Instance()->GetModel(AssetPoolType::Battle_Hero, this->assetName,
                                         [&](SceneObject& model) {
                                             ++initModelCount;
                                             Init(model, slot);
                                             // The bar reads go and trans_ui, so it has to come
                                             // after Init.
                                             heroUIInfo = std::make_unique<Battle_HeroUIInfo>(*this);
                                         });
    this->armyCount = armyCount;
    this->armyLv = armyLv;
    if (go) InitArmy(slot);
}

void Battle_Unit_Hero::InitArmy(const Battle_HeroPos& slot) {
    const std::string model = fmt::format("Battle_Army_{}_{}", type, armyLv);
    for (int i = 1; i <= armyCount; ++i) {
        auto soldier = std::make_shared<Battle_Unit_Army>(model, i, isAtk, type, slot, *this);
        // If 2 of 9 soldiers get no model, armyCount ends at 7 and initModelCount at 8, so the
        // hero still counts as complete.
        if (soldier->go) dic_army[i] = std::move(soldier);
    }
    // The battle does not wait for those that were left out.
    armyCount = static_cast<int>(dic_army.size());
}

void Battle_Unit_Hero::StartNav(Battle_Unit_Hero& target) {
    Battle_Unit::StartNav(target);
    for (const auto& [i, soldier] : dic_army) {
        // A soldier whose index the other army lacks gets no order and stays as it is.
        if (target.dic_army.contains(i)) soldier->StartNav(*target.dic_army.at(i));
    }
}

void Battle_Unit_Hero::GetHurt(Battle_Unit& attacker, int hurt) {
    if (!IsFighting()) return;
    // Held at 0, so that the bar shows no negative number: 5 points less 10 give 0.
    hp_cur = std::max(hp_cur - hurt, 0);
    heroUIInfo->Refresh(*this, true);
    if (hp_cur > 0) return;

    // The bar hangs on the hero's model, so it goes back to its own pool before the hero dies.
    heroUIInfo->Release();
    ChangeState_Die(attacker);
    for (const auto& [i, soldier] : dic_army) {
        if (soldier->IsFighting()) soldier->ChangeState_Die(attacker);
    }
}

void Battle_Unit_Hero::Update() {
    OnUpdate();
    for (const auto& [i, soldier] : dic_army) soldier->OnUpdate();
}

}  // namespace tarn::BattleTest
