#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

// What tunes the presentation of a battle. The script edits these records in place, so they are Objects.
namespace tarn {

// The battle test numbers unit types from 1, in this order.
enum class HeroType { Infantry, Cavalry, Archers };

struct ArmyPos final : Object {
    int index = 0;
    Vector3 pos{0};  // under the hero's slot
};

struct FormPos final : Object {
    int index = 0;
    std::vector<Vector3> posList;
};

struct SkillHitTime final : Object {
    int heroType = 0;
    float time = 0, soundTime = 0;
};

struct NavAgentData final : Object {
    HeroType type = HeroType::Infantry;
    float speed = 3.5f, angularSpeed = 120, acceleration = 8, stoppingDistance = 2.5f;
    float radius = 0.5f, radius_obstacle = 0.5f, height = 2;
};

struct EffectPos final : Object {
    HeroType type = HeroType::Infantry;
    Vector3 pos_atk{0}, rotate_atk{0}, pos_suffer{0}, rotate_suffer{0};
    float time_atk = 0;
};

class BattleSetting final : public DataAsset {
public:
    // Of keyboard steering, along z and x.
    float horizontalSensitivity = 1, verticalSensitivity = 1;
    int roundNum = 1, offset = 10;
    std::vector<std::shared_ptr<FormPos>> formPos;
    float formPosScale_x = 1, formPosScale_z = 1;
    std::vector<std::shared_ptr<ArmyPos>> armyPos;  // the hero's, then its soldiers'
    float armyPosScale_x = 1, armyPosScale_z = 1;
    int armyCount_A = 9, armyCount_B = 9;
    std::vector<std::shared_ptr<NavAgentData>> navData_hero;  // by HeroType
    float offsetTime_ui = 0.1f;
    std::vector<std::shared_ptr<SkillHitTime>> skillHitTimeList;
    float testTime = 0;
};

}  // namespace tarn
