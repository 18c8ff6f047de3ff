/*
 * Drives a battle in the sample scene as a player would, with clicks, buttons and keys, and looks
 * at the selection, positions and animations that follow. The tests press Start and select both
 * heroes before they use a control that acts on the selection. Time passes only as the tests step
 * it.
 */
#include "battle_fixture.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"

namespace tarn::BattleTest {
namespace {

using ControlsTest = BattleFixture;

TEST_F(ControlsTest, EachButtonSelectsItsOwnSideAndMarksTheUnit) {
    Start();
    // The wrong way round: left is for the blue side and right for the red one, so neither click
    // may select.
    ClickAt(Where(Blue()) + kUp, MouseButton::Right);
    ClickAt(Where(Red()) + kUp, MouseButton::Left);
    EXPECT_FALSE(Manager().battleUnit_A || Manager().battleUnit_B);

    SelectHeroes();
    EXPECT_TRUE(log.Has("True=1=0=1") && log.Has("False=1=0=1"));
    EXPECT_EQ(Red().go->Child("Choose").Require<SpriteRenderer>().color, Colors::kRed);

    // Selecting a soldier moves the mark to it, but its hero stays the selected hero of that side.
    Battle_Unit& soldier = *Blue().dic_army.at(4);
    ClickAt(Where(soldier) + kUp, MouseButton::Left);
    EXPECT_EQ(Manager().battleUnit_A, &soldier);
    EXPECT_EQ(Manager().battleUnit_Hero_A, &Blue());
    EXPECT_TRUE(soldier.go->Child("Choose").IsActive());
    EXPECT_FALSE(Blue().go->Child("Choose").IsActive());

    // Sends the units selected: Red goes for the soldier, and the blue hero, no longer the
    // selected unit, stays put.
    PressButton("SendUnits");
    EXPECT_EQ(Red().targetUnit, &soldier);
    EXPECT_FALSE(Blue().isNavigation);
}

TEST_F(ControlsTest, TheMiddleButtonPutsTheDefenderOnTheGroundUnlessUiIsInTheWay) {
    Start();
    SelectHeroes();
    ClickAt({3, 0, 1}, MouseButton::Middle);
    EXPECT_LT(glm::distance(Where(Red()), Vector3(3, 0, 1)), 0.05);

    // Large enough to lie under the click. Red was put at x = 3 before, so a positive x shows that
    // the second click did not move it.
    SceneObject::Find("Hud/Help")->GetLayoutRect().SetSizeDelta({1280, 720});
    ClickAt({-3, 0, 1}, MouseButton::Middle);
    EXPECT_GT(Where(Red()).x, 0);
}

TEST_F(ControlsTest, AnArrowKeyWalksAndThenRuns) {
    Start();
    SelectHeroes();
    const Vector3 start = Where(Blue());
    // The key stays down until the second Post, 0.6 seconds later: walking at 0.1 seconds, running
    // by 0.6.
    Input::Post(KeyChanged{Key::Up, true});
    Run(0.1);
    EXPECT_EQ(Blue().animator->StateName(), "walk");
    Run(0.5);
    EXPECT_EQ(Blue().animator->StateName(), "run");
    Input::Post(KeyChanged{Key::Up, false});
    Run(0.5);
    EXPECT_EQ(Blue().animator->StateName(), "idle");
    // The distance is 0.6 seconds at the unit's speed, towards negative x; the tolerance leaves
    // room for the frames at either end.
    EXPECT_NEAR(Where(Blue()).x - start.x, -0.6 * Blue().data->speed, 0.15);
    EXPECT_NEAR(Blue().go->GetTransform().Forward().x, -1, 1e-3);
}

TEST_F(ControlsTest, EachKeyPlaysItsAnimation) {
    Start();
    SelectHeroes();
    const Vector3 start = Where(Blue());
    struct Case {
        const char *key, *clip;
        AnimType afterwards;
    };
    // Two seconds are enough for three of the clips to fall back to idle; the skill is expected to
    // keep its state.
    for (const Case& c : {Case{"J", "atk", AnimType::Idle}, Case{"K", "atk_skill", AnimType::Atk_Skill},
                          Case{"U", "suffer", AnimType::Idle}, Case{"I", "jifei", AnimType::Idle}}) {
        Press(c.key);
        EXPECT_EQ(Blue().animator->StateName(), c.clip);
        Run(2);
        EXPECT_EQ(Blue().GetAnimType(), c.afterwards) << c.key;
    }
    // The four animations together shift the hero by 1.5 along z.
    EXPECT_NEAR(Where(Blue()).z, start.z - 1.5, 0.01);

    // Dying cannot be interrupted: the second key would otherwise play "suffer". The last key is
    // pressed when the unit's object is gone, and just has to be survived.
    Press("O");
    Press("U");
    EXPECT_EQ(Blue().animator->StateName(), "die");
    EXPECT_TRUE(RunUntil(4, [] { return !Blue().go; }));
    Press("I");
}

TEST_F(ControlsTest, APausesAChargeAndBResumesIt) {
    Start();
    SelectHeroes();
    Press("B");
    EXPECT_FALSE(Blue().isNavigation) << "there is no target yet";
    Press("Space");
    Run(1);
    Press("A");
    Run(0.5);
    // Taken half a second after the pause, so what movement was left has run out before the
    // position is compared.
    const Vector3 halt = Where(Blue());
    Run(1);
    EXPECT_LT(glm::distance(Where(Blue()), halt), 0.01);
    EXPECT_EQ(Blue().animator->speed, 0);

    Press("B");
    // The first blow takes 10 of 100, so 90 shows that the charge went on to its end.
    EXPECT_TRUE(RunUntil(5, [] { return Red().hp_cur == 90; }));
}

}  // namespace
}  // namespace tarn::BattleTest
