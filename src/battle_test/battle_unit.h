#pragma once

#include <memory>
#include <string>

#include "battle_test/battle_setting.h"
#include "engine/scene/scene_object.h"

namespace tarn {
class Animator;
class NavAgent;
class NavObstacle;
}  // namespace tarn

namespace tarn::BattleTest {

// Jifei is being knocked into the air.
enum class AnimType { Idle, Walk, Run, Run_Rotate, Atk, Atk_Skill, Def, Suffer, Jifei, Die };
enum class EffectType { Atk, Suffer };
enum class EffectType_UI { Normal, Critical, Miss, Skill, Buff };

// Where a hero and its soldiers line up.
struct Battle_HeroPos {
    bool isAtk = false;
    int team = 0, pos = 0;
    Ref<Transform> trans;
};

// One fighter, shown by a pooled model. It walks to its target as a navigation agent, stands as an obstacle,
// turns and attacks. Once it is dead or has no model, nothing moves it any more.
class Battle_Unit : public Object {
public:
    Battle_Unit(std::string assetName, int index, bool isAtk, int type);

    bool IsHero() const { return index == 0; }
    bool IsFighting() const { return go && animType != AnimType::Die; }

    void Init(SceneObject& model, const Battle_HeroPos& slot);

    AnimType GetAnimType() const { return animType; }
    // Plays that state's animation, unless it is the current one.
    void SetAnimType(AnimType state);
    // Neither it nor `other` has a target afterwards.
    void ChangeState_Die(Battle_Unit& other);
    void ChangeState_Suffer(Battle_Unit& /*other*/) { SetAnimType(AnimType::Suffer); }

    void StartNav(Battle_Unit& target);
    // Takes the next step of the navigation, when that is due.
    void OnUpdate();
    // Attacks when it is in range, and otherwise follows the target.
    void NavCheck();
    // Turns to the target and then attacks.
    void Rotate();
    void EndNav();
    void ResetData() { EndNav(); }
    // Runs straight at the other side's end of the field.
    void NavForward();
    // Sends its agent to a place, outside the steps of a navigation.
    void WalkTo(Vector3 destination);

    bool isAtk;  // side A
    int index;   // 0 for a hero, and from 1 for its soldiers
    int type;    // HeroType + 1
    std::string assetName;
    Ref<SceneObject> go;
    Ref<Transform> trans_atk, trans_suffer, trans_ui;
    Ref<Animator> animator;
    std::shared_ptr<NavAgentData> data;
    Ref<NavAgent> agent;
    Ref<NavObstacle> obstacle;
    bool isNavigation = false;
    Ref<Battle_Unit> targetUnit;
    float timer = 0, offsetTime = 0.1f;  // since the last step of the navigation, and between two
    float effectTime_atk = 0;            // the share of the attack clip at which the blow falls
    float rotateSpeed = 0;               // seconds per quarter turn
    int frameCount = 0;                  // steps of the navigation so far

private:
    void ListenToClips();
    void Strike();
    void Sink();
    void ReturnModel();
    void SetGait(bool walk, bool run);
    bool HasTarget() const { return targetUnit && targetUnit->go; }
    Vector3 TargetPosition() const { return targetUnit->go->GetTransform().Position(); }

    AnimType animType = AnimType::Idle;
};

}  // namespace tarn::BattleTest
