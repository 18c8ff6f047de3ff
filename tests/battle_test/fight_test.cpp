/*
 * Lets the armies fight and checks the course of it: finding a way, turning, blows, arrows, death
 * and the reuse of pooled objects. Some tests go through the controls, others set targets and call
 * the units or the manager directly to single out one step. Waiting is done in game time, by Run
 * for a fixed span or RunUntil for a condition.
 */
#include <set>

#include "battle_fixture.h"
#include "engine/base/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"

namespace tarn::BattleTest {
namespace {

using enum AssetPoolType;

class FightTest : public BattleFixture {
protected:
    // Each hero comes before its own soldiers, blue before red. The pointers own nothing, so they
    // serve only while the armies exist.
    static std::vector<Battle_Unit*> Everybody() {
        std::vector<Battle_Unit*> units;
        for (Battle_Unit_Hero* hero : {&Blue(), &Red()}) {
            units.push_back(hero);
            for (const auto& [index, soldier] : hero->dic_army) units.push_back(soldier.get());
        }
        return units;
    }
};

// The pair holds the kinds of the blue and the red hero, counted from 1 as Start expects.
class ChargeTest : public FightTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ChargeTest, TwentyUnitsFindTheirWayTurnAndAttack) {
    Start(GetParam().first, GetParam().second);
    SelectHeroes();
    PressButton("SendHeroes");

    const std::vector<Battle_Unit*> units = Everybody();
    std::set<Battle_Unit*> attacked;
    float closest = 10;
    // The condition also collects: RunUntil evaluates it before every step, so an attack counts
    // even if the unit has left that state when the last one strikes. It also keeps the smallest
    // distance between any two units over the whole charge, not just at the end.
    EXPECT_TRUE(RunUntil(20, [&] {
        for (Battle_Unit* unit : units) {
            if (unit->GetAnimType() == AnimType::Atk) attacked.insert(unit);
            for (Battle_Unit* other : units) {
                if (other != unit) closest = std::min(closest, glm::distance(Where(*unit), Where(*other)));
            }
        }
        return attacked.size() == 20;
    })) << attacked.size();
    // No two units may ever have come closer than this.
    EXPECT_GT(closest, 0.45);
    for (Battle_Unit* unit : units) {
        const Vector3 way = Where(*unit->targetUnit) - Where(*unit);
        EXPECT_LT(glm::length(way), unit->data->stoppingDistance + 1.5) << unit->go->Path();
    }

    Run(2);
    // Each hero has taken exactly one blow by now: 100 - 10 = 90, and 90 / 100 = 0.9 on the
    // slider.
    for (Battle_Unit_Hero* hero : {&Blue(), &Red()}) {
        EXPECT_EQ(hero->heroUIInfo->text->GetText(), "90/100");
        EXPECT_NEAR(hero->heroUIInfo->slider->GetValue(), 0.9, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChargeTest,
                         testing::Values(std::pair(1, 1), std::pair(2, 2), std::pair(3, 1), std::pair(2, 3)));

TEST_F(FightTest, TenBlowsKillAHeroAndItsSoldiersWhoSinkAndReturnWithoutThePoolsGrowing) {
    Start();
    SelectHeroes();
    Press("Space");
    // The first blow comes from the charge, so the loop below counts from 2.
    ASSERT_TRUE(RunUntil(10, [] { return Red().hp_cur < 100; }));
    EXPECT_EQ(SceneObject::Find("Effect_UI_Normal/Number")->Require<Text>().GetText(), "10");
    EXPECT_TRUE(SceneObject::Find("Effects/Effect_Suffer_1"));

    for (int blow = 2; blow <= 10; ++blow) {
        Run(3.1);
        Press("J");
        // Blow 2 leaves 80 and blow 10 leaves 0. Waiting for the exact value means that a blow too
        // many would fail here.
        ASSERT_TRUE(RunUntil(1, [&] { return Red().hp_cur == 100 - 10 * blow; }));
    }
    EXPECT_EQ(Red().dic_army.at(9)->GetAnimType(), AnimType::Die);
    EXPECT_FALSE(Blue().targetUnit);
    // The bar of the surviving hero.
    EXPECT_EQ(InUse(Battle_UI), 1);

    // The dead first sink, being 0.75 below ground here, and 1.2 seconds later have been given
    // back.
    Run(2.4);
    EXPECT_NEAR(Where(Red()).y, -0.75, 0.1);
    Run(1.2);
    EXPECT_FALSE(Red().go);
    // One hero and nine soldiers are left, the blue side. The two pools below hold a single
    // instance after ten blows, so each blow reused the one before.
    EXPECT_EQ(InUse(Battle_Hero), 1);
    EXPECT_EQ(InUse(Battle_Army), 9);
    EXPECT_EQ(Pooled(Battle_Effect), 1);
    EXPECT_EQ(Pooled(Battle_Effect_UI), 1);

    // What is selected may be gone.
    PressButton("SendHeroes");
    // Red is still the selected defender but has no object to move.
    ClickAt(Vector3(0), MouseButton::Middle);
    Run(0.5);
    EXPECT_FALSE(Blue().isNavigation);
}

TEST_F(FightTest, AHalfTurnTakesItsKindsTime) {
    Start(1, 3);
    for (const auto& [unit, target, seconds] :
         {std::tuple(&Blue(), &Red(), 0.5), std::tuple(&Red(), &Blue(), 1.0)}) {
        unit->targetUnit = target;
        // Facing away from the target, so that Rotate has the half turn to make: half a second for
        // kind 1, a whole one for kind 3.
        unit->go->GetTransform().Rotate({0, 180, 0});
        const double start = Time::Now();
        unit->Rotate();
        EXPECT_EQ(unit->GetAnimType(), AnimType::Run_Rotate);
        ASSERT_TRUE(RunUntil(2, [unit = unit] { return unit->GetAnimType() == AnimType::Atk; }));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.04);
        EXPECT_LT(AngleBetween(unit->go->GetTransform().Forward(), Where(*target) - Where(*unit)), 1);
    }
}

TEST_F(FightTest, AnArrowFliesAndHitsAndItsOldTimerSparesTheNextShot) {
    Start(3);
    Blue().targetUnit = Red();
    // Seconds in the air at 30 units a second.
    const float flight = glm::distance(Blue().trans_atk->Position(), Red().trans_suffer->Position()) / 30;
    Manager().ShowEffect(EffectType::Atk, Blue());
    const Ref<SceneObject> arrow = SceneObject::Find("Effect_Atk_3");
    Run(flight / 2);
    // Halfway between the two sides, and the damage has to wait for the arrival.
    EXPECT_NEAR(arrow->GetTransform().Position().z, 0, 0.8);
    EXPECT_EQ(Red().hp_cur, 100);

    Run(2.9 - flight / 2);
    EXPECT_EQ(Red().hp_cur, 90);
    EXPECT_FALSE(arrow->IsActive());
    // Takes the same arrow out again, 2.9 seconds after the first shot. The check 0.2 seconds
    // later falls at 3.1, when a timer left from the first shot must not have put it away; the hit
    // follows in the next 0.2.
    Manager().ShowEffect(EffectType::Atk, Blue());
    Run(0.2);
    EXPECT_TRUE(arrow->IsActive());
    Run(0.2);
    EXPECT_EQ(Red().hp_cur, 80);
}

TEST_F(FightTest, BlowsWithoutALivingTargetDoNothing) {
    Start(3);
    Blue().targetUnit = Red();
    Manager().ShowEffect(EffectType::Atk, Blue());
    // The target is lost while the arrow is in the air, so it must land without harm.
    Blue().targetUnit = {};
    Run(1);
    EXPECT_EQ(Red().hp_cur, 100);

    // More than the hero has: its health stops at 0, and its soldiers die with it.
    Red().GetHurt(Blue(), 250);
    for (Battle_Unit* dead : std::initializer_list<Battle_Unit*>{&Red(), Red().dic_army.at(1).get()}) {
        Blue().targetUnit = dead;
        Manager().ShowEffect(EffectType::Suffer, Blue());
        EXPECT_EQ(dead->GetAnimType(), AnimType::Die);
    }
    EXPECT_EQ(Red().hp_cur, 0);
    // Striking the dead brings up neither an effect nor a number.
    EXPECT_EQ(InUse(Battle_Effect) + InUse(Battle_Effect_UI), 0);
}

TEST_F(FightTest, UnitsCanBeSentForwardOrToTheOrigin) {
    Start();
    Blue().NavForward();
    Red().dic_army.at(1)->NavForward();
    Run(2);
    // The sides face each other, so forward is towards greater z for blue and smaller z for red.
    EXPECT_GT(Where(Blue()).z, 0);
    EXPECT_LT(Where(*Red().dic_army.at(1)).z, 2);

    Manager().ChooseUnit(false, 0, 1);
    Manager().testNav = true;
    Run(5);
    EXPECT_LT(glm::length(Where(*Red().dic_army.at(8))), 5);
}

}  // namespace
}  // namespace tarn::BattleTest
