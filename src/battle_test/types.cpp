/*
 * Tells the type registry about the battle test's records, settings asset and components: their
 * names, base types, fields and methods. DescribeBattleTestTypes runs four helpers that each cover
 * one group and write into the same registry. The strings are the names under which members are
 * registered, while the member pointers tie them to the C++ code. Nothing is kept here; the
 * registry passed in holds the result.
 */
#include "battle_test/types.h"

#include "battle_test/anim_event.h"
#include "battle_test/line_up_choice.h"
#include "battle_test/livery.h"
#include "battle_test/manager_battle.h"
#include "engine/animation/animator.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"

namespace tarn {
namespace {

// Both flags together, for fields that need to be stored and bound. A field given no flags takes
// the default of Field, so leaving kOpen out is a choice and not a shorthand for it.
constexpr MemberFlags kOpen = kStored | kBound;

// Renaming a C++ member breaks the build here through its pointer, but the string beside it does
// not follow by itself. Change a string only together with whatever refers to the member by that
// name.
void DescribeRecords(TypeRegistry& types) {
    // The registered names are the Chinese words for infantry, cavalry and archers, not the C++
    // enumerators, so text that names a hero type has to use these words.
    types.DescribeEnum<HeroType>(
        "HeroType", {{"步兵", HeroType::Infantry}, {"骑兵", HeroType::Cavalry}, {"弓兵", HeroType::Archers}});
    // The index takes the default flags here, while the field of the same name in FormPos is
    // kOpen; the two records cannot be treated alike.
    types.Describe<ArmyPos, Object>("ArmyPos")
        .Constructor<>()
        .Field("index", &ArmyPos::index)
        .Field("pos", &ArmyPos::pos, kOpen);
    types.Describe<FormPos, Object>("FormPos")
        .Constructor<>()
        .Field("index", &FormPos::index, kOpen)
        .Field("posList", &FormPos::posList, kOpen);
    types.Describe<SkillHitTime, Object>("SkillHitTime")
        .Constructor<>()
        .Field("heroType", &SkillHitTime::heroType, kOpen)
        .Field("time", &SkillHitTime::time, kOpen)
        .Field("soundTime", &SkillHitTime::soundTime, kOpen);
    // Apart from the type, which takes the default flags, the numbers of the agent are kOpen.
    types.Describe<NavAgentData, Object>("NavAgentData")
        .Constructor<>()
        .Field("type", &NavAgentData::type)
        .Field("speed", &NavAgentData::speed, kOpen)
        .Field("angularSpeed", &NavAgentData::angularSpeed, kOpen)
        .Field("acceleration", &NavAgentData::acceleration, kOpen)
        .Field("stoppingDistance", &NavAgentData::stoppingDistance, kOpen)
        .Field("radius", &NavAgentData::radius, kOpen)
        .Field("radius_obstacle", &NavAgentData::radius_obstacle, kOpen)
        .Field("height", &NavAgentData::height, kOpen);
    // Unlike the records above, this one registers no constructor and leaves its fields at the
    // default flags.
    types.Describe<EffectPos, Object>("EffectPos")
        .Field("type", &EffectPos::type)
        .Field("pos_atk", &EffectPos::pos_atk)
        .Field("rotate_atk", &EffectPos::rotate_atk)
        .Field("pos_suffer", &EffectPos::pos_suffer)
        .Field("rotate_suffer", &EffectPos::rotate_suffer)
        .Field("time_atk", &EffectPos::time_atk);
}

// The two sensitivities, offsetTime_ui and testTime take the default flags, and the other fields
// are kOpen. Manager_Battle::Steer multiplies its step by the sensitivities, horizontal along z
// and vertical along x, so a value of 0 stops movement along that axis.
void DescribeSetting(TypeRegistry& types) {
    types.Describe<BattleSetting, DataAsset>("BattleSetting")
        .Field("horizontalSensitivity", &BattleSetting::horizontalSensitivity)
        .Field("verticalSensitivity", &BattleSetting::verticalSensitivity)
        .Field("roundNum", &BattleSetting::roundNum, kOpen)
        .Field("offset", &BattleSetting::offset, kOpen)
        .Field("formPos", &BattleSetting::formPos, kOpen)
        .Field("formPosScale_x", &BattleSetting::formPosScale_x, kOpen)
        .Field("formPosScale_z", &BattleSetting::formPosScale_z, kOpen)
        .Field("armyPos", &BattleSetting::armyPos, kOpen)
        .Field("armyPosScale_x", &BattleSetting::armyPosScale_x, kOpen)
        .Field("armyPosScale_z", &BattleSetting::armyPosScale_z, kOpen)
        .Field("armyCount_A", &BattleSetting::armyCount_A, kOpen)
        .Field("armyCount_B", &BattleSetting::armyCount_B, kOpen)
        .Field("navData_hero", &BattleSetting::navData_hero, kOpen)
        .Field("offsetTime_ui", &BattleSetting::offsetTime_ui)
        .Field("skillHitTimeList", &BattleSetting::skillHitTimeList, kOpen)
        .Field("testTime", &BattleSetting::testTime);
}

// The callbacks are bound but not marked as stored, unlike the kOpen fields of the records.
// SetEvent and Event are bound too, whereas the five numbered methods take the default flags of
// Method.
void DescribeAnimEvent(TypeRegistry& types) {
    types.Describe<AnimEvent, Component>("AnimEvent")
        .Field("callBack_1", &AnimEvent::callBack_1, kBound)
        .Field("callBack_2", &AnimEvent::callBack_2, kBound)
        .Field("callBack_3", &AnimEvent::callBack_3, kBound)
        .Field("callBack_4", &AnimEvent::callBack_4, kBound)
        .Field("callBack_5", &AnimEvent::callBack_5, kBound)
        .Method("SetEvent", &AnimEvent::SetEvent, kBound)
        .Method("Event", &AnimEvent::Event, kBound)
        .Method("AnimEvent_1", &AnimEvent::AnimEvent_1)
        .Method("AnimEvent_2", &AnimEvent::AnimEvent_2)
        .Method("AnimEvent_3", &AnimEvent::AnimEvent_3)
        .Method("AnimEvent_4", &AnimEvent::AnimEvent_4)
        .Method("AnimEvent_5", &AnimEvent::AnimEvent_5);
}

// These types live in the BattleTest namespace, and their registered names carry it as a prefix,
// while the types described above are registered under bare names.
void DescribeScene(TypeRegistry& types) {
    using BattleTest::LineUpChoice;
    using BattleTest::Livery;
    using BattleTest::Manager_Battle;
    // Manager_Battle::Steer depends on two of these fields: it demands battleSetting once the unit
    // is pushed, and it compares the push with runSpeed to tell running from walking. The push is
    // at most 1, so a larger runSpeed means that the unit never runs.
    types.Describe<Manager_Battle, Component>("BattleTest.Manager_Battle")
        .Field("camera_3d", &Manager_Battle::camera_3d)
        .Field("camera_ui", &Manager_Battle::camera_ui)
        .Field("rawImage", &Manager_Battle::rawImage)
        .Field("list_army", &Manager_Battle::list_army)
        .Field("list_hero", &Manager_Battle::list_hero)
        .Field("list_effect", &Manager_Battle::list_effect)
        .Field("list_effect_UI", &Manager_Battle::list_effect_UI)
        .Field("btn_start", &Manager_Battle::btn_start)
        .Field("runSpeed", &Manager_Battle::runSpeed)
        .Field("trans_model", &Manager_Battle::trans_model)
        .Field("trans_effect", &Manager_Battle::trans_effect)
        .Field("trans_effect_ui", &Manager_Battle::trans_effect_ui)
        .Field("battleSetting", &Manager_Battle::battleSetting)
        .Field("animator_1", &Manager_Battle::animator_1)
        .Field("animator_2", &Manager_Battle::animator_2)
        .Field("testNav", &Manager_Battle::testNav)
        .Method("OnBtnClick_Battle", &Manager_Battle::OnBtnClick_Battle)
        .Method("StartBattle", &Manager_Battle::StartBattle)
        .Method("OnBtnClick_Nav_Unit", &Manager_Battle::OnBtnClick_Nav_Unit)
        .Method("OnBtnClick_Nav_Hero", &Manager_Battle::OnBtnClick_Nav_Hero);

    // The nested Kind is registered as "LineUpKind", without a base type, so a search for its C++
    // name will not find it in the registry.
    types.Describe<LineUpChoice::Kind>("BattleTest.LineUpKind")
        .Field("caption", &LineUpChoice::Kind::caption)
        .Field("heroType", &LineUpChoice::Kind::heroType);
    types.Describe<LineUpChoice, Component>("BattleTest.LineUpChoice")
        .Field("isAtk", &LineUpChoice::isAtk)
        .Field("label", &LineUpChoice::label)
        .Field("kinds", &LineUpChoice::kinds)
        .Method("Next", &LineUpChoice::Next);
    types.Describe<Livery, Component>("BattleTest.Livery")
        .Field("ring", &Livery::ring)
        .Field("cloth", &Livery::cloth);
}

}  // namespace

// The helpers have internal linkage, so this is the way in from other source files. A new helper
// has to be called here to take effect.
void DescribeBattleTestTypes(TypeRegistry& types) {
    DescribeRecords(types);
    DescribeSetting(types);
    DescribeAnimEvent(types);
    DescribeScene(types);
}

}  // namespace tarn
