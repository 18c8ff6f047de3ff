/*
 * Checks what a battle is built from before and as it starts: slots, tuning data, the view, pools
 * and animation events. The tests change the manager's settings first where needed, since Start is
 * what turns them into units. The last two use the pool and the animation helpers directly,
 * without a battle.
 */
#include "battle_fixture.h"
#include "battle_test/anim_event.h"
#include "battle_test/battle_tool.h"
#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/base/application.h"
#include "engine/render/render_texture.h"
#include "engine/ui/graphics/raw_image.h"

namespace tarn::BattleTest {
namespace {

using enum AssetPoolType;
using SetUpTest = BattleFixture;

TEST_F(SetUpTest, UnitsStandOnTheirScaledSlotsWithTheirKindsTuning) {
    // With the scale of 1.5, x goes from 1 to 1.5. The expected z goes from -2 to -3, by the same
    // factor, which this test leaves as it is.
    Manager().battleSetting->armyPos[2]->pos = {1, 0, -2};
    Manager().battleSetting->armyPosScale_x = 1.5;
    Start(3);
    // A second start must not add to the first: there are still 18 soldiers pooled, nine a side.
    Manager().StartBattle();

    const Battle_Unit& soldier = *Blue().dic_army.at(2);
    EXPECT_EQ(soldier.go->Path(), "Models/A/1/1/2_3_Battle_Army_3_1");
    EXPECT_EQ(soldier.go->GetTransform().LocalPosition(), Vector3(1.5, 0, -3));
    // Index 2 belongs to kind 3, as the kinds count from 1.
    EXPECT_EQ(soldier.data, Manager().battleSetting->navData_hero[2]);
    EXPECT_EQ(Pooled(Battle_Army), 18);
    EXPECT_TRUE(Blue().go->Child("UI_HeroInfo/Root/A").IsActive());
    EXPECT_FALSE(Red().go->Child("UI_HeroInfo/Root/A").IsActive());

    Manager().ReleaseAll();
    // Released units leave their slot within these two frames.
    Step(2);
    EXPECT_EQ(SceneObject::Find("Models/A/1/1")->GetTransform().ChildCount(), 0);
}

// Turned to portrait, the window gets a view of its new size in which both armies still stand, and a click
// still finds the unit under it.
TEST_F(SetUpTest, TheViewFollowsTheScreensSizeAndKeepsBothSidesInIt) {
    Start();
    Screen() = {720, 1280};
    Step();
    EXPECT_EQ(Manager().rt->Size(), Vector2(720, 1280));
    EXPECT_EQ(Manager().camera_ui->targetTexture, Manager().rt);
    EXPECT_EQ(Manager().rawImage->GetTexture(), Manager().rt);
    EXPECT_FLOAT_EQ(Manager().camera_ui->fieldOfView, Manager().camera_3d->fieldOfView);
    for (Battle_Unit_Hero* hero : {&Blue(), &Red()}) {
        for (const auto& [index, soldier] : hero->dic_army) {
            // Both axes of the viewport run from 0 to 1, so anything outside is off the screen.
            const Vector3 seen = Manager().camera_3d->WorldToViewport(Where(*soldier));
            EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << soldier->go->Path();
        }
    }
    SelectHeroes();
    EXPECT_EQ(Manager().battleUnit_Hero_A, &Blue());
    EXPECT_EQ(Manager().battleUnit_Hero_B, &Red());
}

TEST_F(SetUpTest, TheTestAnimatorsReportAtTheirOwnTimes) {
    // BannerA reports within 0.6 seconds and BannerB by 3.6; neither may show up in the other's
    // span.
    Run(0.6);
    EXPECT_THAT(log.Take(LogType::Error), testing::ElementsAre("测试用=BannerA"));
    Run(3);
    EXPECT_THAT(log.Take(LogType::Error), testing::ElementsAre("测试用=BannerB"));
}

TEST_F(SetUpTest, AUnitWithoutSlotOrTemplateIsLeftOutAndTheRestFight) {
    std::vector<Battle_Data_Hero>& blue = Manager().allHeroDic_A[1];
    // Copied before the first entry is spoilt, so the wrong level stays with that one. Its hero
    // stands without soldiers, the second has no template, and the fifth finds no slot: 5 - 2
    // leaves 3.
    blue.resize(5, blue[0]);
    blue[0].armyLv = 7;
    blue[1].heroType = 999;
    Start();
    for (const char* line : {"Battle_Army_1_7", "Battle_999", "没有找到Trans=1=5"})
        EXPECT_TRUE(log.Has(line)) << line;
    EXPECT_EQ(Manager().heroUnitDic_A.size(), 3);

    SelectHeroes();
    PressButton("SendHeroes");
    EXPECT_TRUE(RunUntil(10, [] { return Red().hp_cur == 90; }));
}

TEST_F(SetUpTest, APoolReusesOnlyWhatWasReleased) {
    AssetPool pool(Battle_Effect_UI);
    // Relies on the pool calling back before Get returns; otherwise the result would be null.
    const auto get = [&] {
        AssetPoolItem* got = nullptr;
        pool.Get("Effect_UI_Normal", {}, [&](AssetPoolItem& item) { got = &item; });
        return got;
    };
    // Neither is released yet, so the second call may not hand out the first again.
    AssetPoolItem *first = get(), *second = get();
    EXPECT_NE(first, second);
    first->Release();
    EXPECT_EQ(get(), first);
    EXPECT_EQ(pool.GetSingle("Effect_UI_Normal", second->go->GetInstanceId()), second);
    // An unknown id gives null and a log line instead of a new instance.
    EXPECT_FALSE(pool.GetSingle("Effect_UI_Normal", 0));
    EXPECT_TRUE(log.Has("GetSingle_Null=Effect_UI_Normal=0"));
}

TEST_F(SetUpTest, ClipEventsReachTheLatestActionOfTheFirstClipThatMatches) {
    // Asking for "atk" finds "atk_1", which stands first, although a later state has exactly that
    // name; hence the length of 0.4. A name that matches nothing gives 0.
    auto& animator = Build(R"({"name": "It", "components": {"Animator": {"graph": {"states": [
        ["atk_1", {"length": 0.4, "events": [[0.1, "Event", 8], [0.1, "AnimEvent_2"]]}], ["atk", {}]]}}}})")
                         .Require<Animator>();
    EXPECT_FLOAT_EQ(Battle_Tool::GetAnimationClipTime(animator, "atk"), 0.4);
    EXPECT_EQ(Battle_Tool::GetAnimationClipTime(animator, "die"), 0);

    std::string heard;
    Battle_Tool::AddAnimationEvent_Animator(
        animator, "atk", 3, [&] { heard += "old "; }, false, 0.5);
    // Replaces the action just added under number 3, so "old" is never heard. The clip's own event
    // 8 has no action and adds nothing.
    animator.Require<AnimEvent>().SetEvent(3, [&] { heard += "new "; });
    animator.Require<AnimEvent>().callBack_2 = [&] { heard += "two "; };
    auto& ship = SceneObject::Find("ShipA")->Require<LegacyAnimation>();
    Battle_Tool::AddAnimationEvent_Animation(
        ship, "sway", 1, [&] { heard += "ship"; }, true, 0.1);
    Run(0.5);
    EXPECT_EQ(heard, "two new ship");
}

}  // namespace
}  // namespace tarn::BattleTest
