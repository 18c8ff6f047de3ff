/*
 * Walks a unit to its target and lets it attack there. StartNav only stores the target; OnUpdate
 * then takes timed steps: obstacle off, agent on, and after that NavCheck until the unit is in
 * range. EndNav makes it an obstacle again, and Rotate turns it before the attack. Whichever of
 * agent and obstacle goes off does so before the other comes on, so that the unit does not meet
 * its own hole.
 */
#include "battle_test/battle_log.h"
#include "battle_test/battle_tool.h"
#include "battle_test/battle_unit.h"
#include "engine/base/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/tween/tweens.h"

namespace tarn::BattleTest {

void Battle_Unit::StartNav(Battle_Unit& target) {
    LogBattle("StartNav={0}/{1}/{2}={3}/{4}", isAtk, assetName, index, target.assetName, target.index);
    if (!IsFighting() || !target.IsFighting()) return;
    frameCount = 0;
    isNavigation = true;
    // Makes the first step due at the next tick: 0.1 + 0.016 is already above 0.1.
    timer = offsetTime;
    targetUnit = target;
}

void Battle_Unit::OnUpdate() {
    if (!isNavigation || !go) return;
    timer += Time::Delta();
    if (timer <= offsetTime) return;
    timer = 0;

    switch (frameCount++) {
        case 0:
            // The hole that it stands in closes before it walks.
            offsetTime = 0.1f;
            obstacle->carving = false;
            return obstacle->SetEnabled(false);
        case 1:
            // From here on a step is due at each tick at 60 frames a second, since 0.016 is above
            // 0.01.
            offsetTime = 0.01f;
            // The target can lose its model during the wait after step 0; the unit then becomes an
            // obstacle again.
            if (!HasTarget()) return EndNav();
            agent->SetEnabled(true);
            return agent->SetDestination(TargetPosition());
        default:
            return NavCheck();
    }
}

void Battle_Unit::NavCheck() {
    if (!go || !agent->Enabled() || agent->IsPathPending()) return;
    const float remaining = agent->RemainingDistance(), stop = agent->stoppingDistance;
    const float length = ExtensionMethods::GetPathRemainingDistance(*agent);
    LogBattle("NavError_Update={0}/{1}/{2}={3}==={4}/{5}={6}={7}/{8}", isAtk, assetName, index,
              glm::length(agent->Velocity()), targetUnit ? Value(targetUnit->assetName) : Value(),
              targetUnit ? Value(targetUnit->index) : Value(), length, remaining, stop);

    const bool unknown = ExtensionMethods::Error(*agent);
    if (unknown) LogBattle("NavError={0}/{1}={2}={3}/{4}", isAtk, assetName, length, remaining, stop);
    // Where the agent's own distance cannot be used, the length of its path decides: 1.5 left with
    // a stopping distance of 2 is an arrival.
    if ((unknown ? length : remaining) <= stop) {
        // EndNav comes first, because it sets Idle and would otherwise replace the animation that
        // Rotate starts. It keeps targetUnit, which Rotate needs.
        EndNav();
        Rotate();
    } else if (HasTarget()) {
        // Set again at each step, since the target may be walking too.
        agent->SetDestination(TargetPosition());
        SetAnimType(AnimType::Run);
    }
}

void Battle_Unit::EndNav() {
    isNavigation = false;
    if (!go) return;
    agent->SetEnabled(false);
    obstacle->carving = true;
    obstacle->SetEnabled(true);
    SetAnimType(AnimType::Idle);
}

void Battle_Unit::Rotate() {
    if (!IsFighting() || !HasTarget()) return;
    Transform& transform = go->GetTransform();
    const Vector3 position = transform.Position(), target = TargetPosition();
    // With a rotateSpeed of 0.2, a target 45 degrees off takes 45 / 90 * 0.2 = 0.1 seconds.
    const float seconds = AngleBetween(transform.Forward(), target - position) / 90 * rotateSpeed;
    if (seconds <= 0) return SetAnimType(AnimType::Atk);

    SetAnimType(AnimType::Run_Rotate);
    const auto attack = [this] {
        // The target may have been dropped during the turn.
        if (targetUnit) SetAnimType(AnimType::Atk);
    };
    Tweens::LookAt(transform, {target.x, position.y, target.z}, seconds).WhenDone({this, attack});
}

void Battle_Unit::NavForward() {
    if (!IsFighting()) return;
    WalkTo(go->GetTransform().Position() + kForward * (isAtk ? 100.0f : -100.0f));
    SetAnimType(AnimType::Run);
}

// Leaves isNavigation alone, so a navigation under way sets its own destination again at its next
// step.
void Battle_Unit::WalkTo(Vector3 destination) {
    if (!IsFighting()) return;
    obstacle->SetEnabled(false);
    agent->SetEnabled(true);
    agent->SetDestination(destination);
}

}  // namespace tarn::BattleTest
