/*
 * Switches the hero records of one side's current team to the next kind, which InitModel later
 * reads.
 */
#include "battle_test/line_up_choice.h"

#include "battle_test/manager_battle.h"
#include "engine/ui/text/text.h"

namespace tarn::BattleTest {

void LineUpChoice::Next() {
    Manager_Battle& manager = *Manager_Battle::Instance();
    if (manager.startBattle) return;
    for (Battle_Data_Hero& hero :
         isAtk ? manager.allHeroDic_A[manager.curTeam_A] : manager.allHeroDic_B[manager.curTeam_B]) {
        // The type is the index plus 1, so it is itself the next index: of 3 kinds, type 2 leads
        // to 3, and 3 to 1.
        const int next = hero.type < std::ssize(kinds) ? hero.type : 0;
        const Kind& kind = At(kinds, next, "kinds");
        hero.type = next + 1;
        hero.heroType = kind.heroType;
        label->SetText(kind.caption);
    }
}

}  // namespace tarn::BattleTest
