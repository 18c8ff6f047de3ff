#pragma once

#include <map>
#include <memory>

#include "battle_test/battle_unit.h"
#include "battle_test/hero_ui_info.h"

namespace tarn::BattleTest {

class Battle_Unit_Army final : public Battle_Unit {
public:
    Battle_Unit_Army(std::string assetName, int index, bool isAtk, int type, const Battle_HeroPos& slot,
                     Battle_Unit_Hero& hero);

    Ref<Battle_Unit_Hero> hero;
};

// A unit that leads soldiers and has hit points for them all. A soldier whose template is missing is left
// out; a hero whose own is missing has neither model nor soldiers.
class Battle_Unit_Hero final : public Battle_Unit {
public:
    Battle_Unit_Hero(std::string assetName, int index, bool isAtk, int type, const Battle_HeroPos& slot,
                     int armyCount, int armyLv, int hp);

    bool IsInitModelComplete() const { return initModelCount == armyCount + 1; }
    void InitArmy(const Battle_HeroPos& slot);

    // The hero goes for the hero, and each soldier for the one with its own index.
    using Battle_Unit::StartNav;
    void StartNav(Battle_Unit_Hero& target);
    // At 0 hit points it dies with all its soldiers.
    void GetHurt(Battle_Unit& attacker, int hurt);
    // OnUpdate, for itself and then for each soldier.
    void Update();

    int armyCount = 1, armyLv = 1;
    std::map<int, std::shared_ptr<Battle_Unit_Army>> dic_army;  // by index
    std::unique_ptr<Battle_HeroUIInfo> heroUIInfo;
    int initModelCount = 0;
    int hp_max, hp_cur;
};

}  // namespace tarn::BattleTest
