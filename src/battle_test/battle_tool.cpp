/*
 * Places battle units, tunes their agents and hooks actions to animation clips. A hook has two
 * halves that share an index: the object's own AnimEvent maps the index to an action, and the
 * shared clip carries an event that calls AnimEvent::Event with it. Settings and camera come from
 * the battle manager at each call, so the manager must exist first.
 */
#include "battle_test/battle_tool.h"

#include "battle_test/anim_event.h"
#include "battle_test/manager_battle.h"
#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/base/strings.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/render/camera.h"

namespace tarn::BattleTest::Battle_Tool {
namespace {

Clip* FindClip(const Animator& animator, std::string_view name) {
    if (!animator.graph) return nullptr;
    for (const GraphState& state : animator.graph->states) {
        // A part of the name is enough, so "atk" also fits a clip called "atk_skill"; the order of
        // the states decides between them.
        if (state.clip && Contains(state.clip->Name(), name)) return state.clip.get();
    }
    return nullptr;
}

const BattleSetting& Setting() {
    return Required(Manager_Battle::Instance()->battleSetting, "battleSetting");
}

}  // namespace

void LookAtCamera(SceneObject& object) {
    // Takes over the camera's direction rather than turning towards its position, so objects
    // treated this way stand parallel wherever they are.
    object.GetTransform().SetRotation(
        FromForward(Manager_Battle::Instance()->camera_3d->GetTransform().Forward()));
}

void AddAnimEvent(SceneObject& object, int eventIndex, Action callback) {
    object.GetOrAddComponent<AnimEvent>().SetEvent(eventIndex, std::move(callback));
}

void AddAnimationEvent(Clip& clip, int eventIndex, bool clearBeforeEvents, float timeScale) {
    // The clip is shared, so clearing drops the events set up for other objects as well. Without
    // clearing, repeated calls add the same event again.
    if (clearBeforeEvents) clip.events.clear();
    // A clip of length 2 with a timeScale of 0.25 sends its event at 0.5. "Event" names the method
    // of AnimEvent that receives the index.
    clip.events.push_back({clip.length * timeScale, "Event", eventIndex});
}

void AddAnimationEvent_Animator(Animator& animator, std::string_view clipName, int eventIndex,
                                Action callback, bool clearBeforeEvents, float timeScale) {
    AddAnimEvent(animator.Owner(), eventIndex, std::move(callback));
    // A missing clip is passed over: the action stays registered, but no event is added to set it
    // off.
    if (Clip* clip = FindClip(animator, clipName))
        AddAnimationEvent(*clip, eventIndex, clearBeforeEvents, timeScale);
    animator.Reset();
}

void AddAnimationEvent_Animation(LegacyAnimation& animation, std::string_view animName, int eventIndex,
                                 Action callback, bool clearBeforeEvents, float timeScale) {
    AddAnimEvent(animation.Owner(), eventIndex, std::move(callback));
    AddAnimationEvent(*animation.State(animName).clip, eventIndex, clearBeforeEvents, timeScale);
    animation.Rewind();
}

float GetAnimationClipTime(const Animator& animator, std::string_view clipName) {
    const Clip* clip = FindClip(animator, clipName);
    return clip ? clip->length : 0;
}

float GetAnimationClipTime(LegacyAnimation& animation, std::string_view clipName) {
    const auto state = animation.FindState(clipName);
    return state ? state->clip->length : 0;
}

Vector3 GetArmyPos(int index) {
    const BattleSetting& setting = Setting();
    return Required(At(setting.armyPos, index, "armyPos"), "An entry of armyPos").pos *
           setting.armyPosScale_x;
}

std::shared_ptr<NavAgentData> GetAgentData(int type) {
    // Types count from 1, so type 1 reads entry 0. Subtracting a long long keeps even the smallest
    // int from overflowing.
    return At(Setting().navData_hero, type - 1LL, "navData_hero");
}

void SetAgentData(const NavAgentData& data, NavAgent& agent, NavObstacle& obstacle) {
    agent.speed = data.speed;
    agent.angularSpeed = data.angularSpeed;
    agent.acceleration = data.acceleration;
    agent.stoppingDistance = data.stoppingDistance;
    agent.radius = data.radius;
    agent.height = data.height;
    obstacle.radius = data.radius * 0.5f;
}

}  // namespace tarn::BattleTest::Battle_Tool

namespace tarn::BattleTest::ExtensionMethods {

float GetPathRemainingDistance(const NavAgent& agent) {
    // A length is never negative, so -1 stays distinct from a path of length 0.
    return agent.IsPathPending() || agent.PathCorners().empty() ? -1 : PathLength(agent.PathCorners());
}

bool Error(const NavAgent& agent) {
    const float distance = agent.RemainingDistance();
    return distance == 0 || std::isinf(distance);
}

}  // namespace tarn::BattleTest::ExtensionMethods
