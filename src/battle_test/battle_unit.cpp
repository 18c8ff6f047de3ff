/*
 * Runs one unit of the battle test. Init fits a model to its slot, SetAnimType drives the
 * animator, and clip events act back on the unit: the ends of clips return it to Idle, and a point
 * inside the attack clip makes Strike show an effect. The end of the die clip starts a chain of a
 * wait, Sink and ReturnModel, which gives the model back to its pool. Init has to come first,
 * since the other steps use the animator and the model it stores.
 */
#include "battle_test/battle_unit.h"

#include "battle_test/battle_tool.h"
#include "battle_test/manager_battle.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace tarn::BattleTest {
namespace {

// effectTime is a share of the attack clip's length: with 0.4, a clip of length 1.5 lands its blow
// at 0.6.
struct Kind {
    float effectTime, rotateSpeed;
};
constexpr Kind kKinds[] = {{0.25f, 0.25f}, {0.4f, 0.25f}, {0.5f, 0.5f}};
constexpr int kArchers = static_cast<int>(HeroType::Archers) + 1;

enum ClipEventIndex { kSufferEnded, kJifeiEnded, kAttackEnded, kBlowFalls, kDeathEnded };

}  // namespace

Battle_Unit::Battle_Unit(std::string assetName, int index, bool isAtk, int type)
    : isAtk(isAtk), index(index), type(type), assetName(std::move(assetName)) {
    // A type outside 1 to 3 has no row in kKinds and keeps the fields' initial values.
    if (type < 1 || type > std::ssize(kKinds)) return;
    effectTime_atk = kKinds[type - 1].effectTime;
    rotateSpeed = kKinds[type - 1].rotateSpeed;
}

void Battle_Unit::Init(SceneObject& model, const Battle_HeroPos& slot) {
    model.SetActive(true);
    model.SetName(fmt::format("{}_{}_{}", index, type, assetName));
    Transform& transform = model.GetTransform();
    transform.SetParent(slot.trans);
    // A reused model still sits where Sink left it, so its place and rotation are set anew.
    transform.SetLocalPosition(Battle_Tool::GetArmyPos(index));
    transform.SetLocalRotation({});

    SceneObject& ring = model.Child("Self");
    ring.SetActive(true);
    ring.Require<SpriteRenderer>().color = SideColor(isAtk).WithAlpha(0.3f);

    animator = Required(model.Child("Model").GetComponentBelow<Animator>(), "The model's animator");
    trans_atk = model.Child("Effect/Atk").GetTransform();
    trans_suffer = model.Child("Effect/Suffer").GetTransform();
    trans_ui = model.Child("UI").GetTransform();
    agent = model.Require<NavAgent>();
    obstacle = model.Require<NavObstacle>();
    data = Battle_Tool::GetAgentData(type);
    Battle_Tool::SetAgentData(Required(data, "An entry of navData_hero"), *agent, *obstacle);
    ListenToClips();
    go = model;
}

void Battle_Unit::ListenToClips() {
    // Clearing first lets a later Init replace the events of a shared clip instead of piling them
    // up.
    const auto atEndOf = [this](std::string_view clip, int event, Action action) {
        Battle_Tool::AddAnimationEvent_Animator(*animator, clip, event, std::move(action), true, 1);
    };
    // The end of a clip counts only while its state still holds: a unit knocked from Suffer into
    // Jifei is not sent to Idle by the suffer clip.
    const auto idleIfStill = [this](AnimType state) {
        return Action(this, [this, state] {
            if (animType == state) SetAnimType(AnimType::Idle);
        });
    };
    atEndOf("suffer", kSufferEnded, idleIfStill(AnimType::Suffer));
    atEndOf("jifei", kJifeiEnded, idleIfStill(AnimType::Jifei));
    atEndOf("atk", kAttackEnded, {this, [this] { SetAnimType(AnimType::Idle); }});
    // Must follow the attack's atEndOf, which clears the clip's events and would wipe this one
    // out; for the same reason it does not clear them itself.
    Battle_Tool::AddAnimationEvent_Animator(*animator, "atk", kBlowFalls, {this, &Battle_Unit::Strike}, false,
                                            effectTime_atk);
    atEndOf("die", kDeathEnded, {this, [this] {
                                     Manager_Battle::Instance()->TimeOutDo(0.5f, {this, &Battle_Unit::Sink});
                                 }});
}

void Battle_Unit::Strike() {
    if (animType != AnimType::Atk || !targetUnit) return;
    Manager_Battle::Instance()->ShowEffect(type == kArchers ? EffectType::Atk : EffectType::Suffer, *this);
}

void Battle_Unit::Sink() {
    if (!go) return;
    Tweens::MoveLocalY(go->GetTransform(), -1.5f, 2)
        .WithEase(Ease::Linear)
        .WhenDone({this, &Battle_Unit::ReturnModel});
}

void Battle_Unit::ReturnModel() {
    const AssetPoolType pool = IsHero() ? AssetPoolType::Battle_Hero : AssetPoolType::Battle_Army;
    // The unit lets go of the model before the release, so it no longer refers to one that the
    // pool may lend to another unit.
    const int instanceID = std::exchange(go, {})->GetInstanceId();
    if (const auto item = Manager_Battle::Instance()->GetAssetPoolItem(pool, assetName, instanceID))
        item->Release();
}

void Battle_Unit::SetGait(bool walk, bool run) {
    animator->SetFlag("walk", walk);
    animator->SetFlag("run", run);
}

void Battle_Unit::SetAnimType(AnimType state) {
    // Asking for the current state does nothing, so its trigger is not fired twice; a second
    // attack needs another state, such as Idle, in between.
    if (state == animType || !IsFighting()) return;
    animType = state;
    switch (state) {
        case AnimType::Idle:
            return SetGait(false, false);
        case AnimType::Walk:
            return SetGait(true, false);
        case AnimType::Run:
        case AnimType::Run_Rotate:
            return SetGait(false, true);
        case AnimType::Atk:
        case AnimType::Atk_Skill:
            SetGait(false, false);
            return animator->Trigger(state == AnimType::Atk ? "atk" : "atk_skill");
        case AnimType::Def:
            return;
        case AnimType::Suffer:
            return animator->Trigger("suffer");
        case AnimType::Jifei: {
            Transform& transform = go->GetTransform();
            // The jump ends 1.5 behind the unit: from z = 10, facing along +z, it lands at 8.5.
            Tweens::Jump(transform, transform.Position() - 1.5f * transform.Forward(), 1, 1, 1);
            return animator->Trigger("jifei");
        }
        case AnimType::Die:
            animator->Trigger("die");
            return EndNav();
    }
}

void Battle_Unit::ChangeState_Die(Battle_Unit& other) {
    SetAnimType(AnimType::Die);
    // With the other side's target cleared too, a blow it has under way passes Strike without an
    // effect.
    other.targetUnit = targetUnit = {};
}

}  // namespace tarn::BattleTest
