#pragma once

#include <memory>
#include <string_view>

#include "battle_test/battle_setting.h"
#include "engine/base/delegate.h"

namespace tarn {
class Animator;
class Clip;
class LegacyAnimation;
class NavAgent;
class NavObstacle;
class SceneObject;
}  // namespace tarn

namespace tarn::BattleTest::Battle_Tool {

// Makes it look the way the battle camera does.
void LookAtCamera(SceneObject& object);

// Has the object's AnimEvent, which is added when missing, run the callback for that index.
void AddAnimEvent(SceneObject& object, int eventIndex, Action callback);
// Has the clip send that index at the share `timeScale` of its length, for everybody who plays it.
void AddAnimationEvent(Clip& clip, int eventIndex, bool clearBeforeEvents, float timeScale);
// Both of those; the player then starts afresh. An animator's clip is the first whose name contains
// `clipName`.
void AddAnimationEvent_Animator(Animator& animator, std::string_view clipName, int eventIndex,
                                Action callback, bool clearBeforeEvents, float timeScale);
void AddAnimationEvent_Animation(LegacyAnimation& animation, std::string_view animName, int eventIndex,
                                 Action callback, bool clearBeforeEvents, float timeScale);

// 0 when there is no such clip.
float GetAnimationClipTime(const Animator& animator, std::string_view clipName);
float GetAnimationClipTime(LegacyAnimation& animation, std::string_view clipName);

// From the manager's settings, which must have the entry.
Vector3 GetArmyPos(int index);
std::shared_ptr<NavAgentData> GetAgentData(int type);
void SetAgentData(const NavAgentData& data, NavAgent& agent, NavObstacle& obstacle);

}  // namespace tarn::BattleTest::Battle_Tool

namespace tarn::BattleTest::ExtensionMethods {

// From corner to corner; -1 while there is no path, or it is being computed.
float GetPathRemainingDistance(const NavAgent& agent);
// The agent's own figure for the remaining distance is of no use.
bool Error(const NavAgent& agent);

}  // namespace tarn::BattleTest::ExtensionMethods
