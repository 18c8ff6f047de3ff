/*
 * Shows projectiles, hits and damage numbers, and deals the damage. ShowEffect with Atk launches a
 * projectile, and Fly calls it again with Suffer on arrival. That second call takes hit points
 * from a hero through ShowHurtUI, or makes a soldier flinch. The effects come from pools and go
 * back after kEffectSeconds, a projectile already when it arrives.
 */
#include "battle_test/battle_tool.h"
#include "battle_test/manager_battle.h"
#include "engine/animation/particle_emitter.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text/text.h"

namespace tarn::BattleTest {
namespace {

// Both arrays are indexed by the enum's value, so their order has to follow EffectType and
// EffectType_UI.
constexpr std::array kEffectNames{"Atk", "Suffer"};
constexpr std::array kHurtNames{"Normal", "Critical", "Miss", "Skill", "Buff"};
constexpr float kEffectSeconds = 3, kProjectileSpeed = 30;
constexpr int kHurtPerHit = 10;

void ShowAt(SceneObject& effect, const Transform& place) {
    // A flight that outlasted the effect's time ends here.
    Tweens::StopAll(effect.GetTransform());
    effect.GetTransform().SetPosition(place.Position());
    effect.GetTransform().SetRotation(place.Rotation());
    effect.SetActive(true);
}

void Fly(AssetPoolItem& projectile, Ref<Battle_Unit> shooter, Vector3 goal) {
    Transform& transform = projectile.go->GetTransform();
    // 15 units at speed 30 take 0.5 seconds, and the turn towards the goal takes the first 0.05 of
    // them.
    const float seconds = glm::distance(transform.Position(), goal) / kProjectileSpeed;
    Tweens::LookAt(transform, goal, seconds / 10);
    Tweens::Move(transform, goal, seconds)
        .WithEase(Ease::Linear)
        .WhenDone([shooter, release = projectile.ReleaseOfThisUse()] {
            // The goal was fixed at launch, but the blow falls on the target that the shooter has
            // now. The shooter itself may be gone.
            if (shooter) Manager_Battle::Instance()->ShowEffect(EffectType::Suffer, *shooter);
            release();
        });
}

Vector2 RandomPointInUnitDisc() {
    const float angle = Random::Range(0.0f, 2 * kPi);
    // Without the square root the points would crowd at the centre: a random 0.25 has to give
    // radius 0.5, the circle that holds a quarter of the area.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Value());
}

}  // namespace

void Manager_Battle::ShowEffect(EffectType type, Battle_Unit& unit) {
    // Kept in a local, because a deadly blow below clears unit.targetUnit while the hit effect
    // still needs the target.
    const Ref<Battle_Unit> target = unit.targetUnit;
    if (!target || !target->IsFighting()) return;

    const bool isProjectile = type == EffectType::Atk;
    if (!isProjectile) {
        if (const auto hero = target.As<Battle_Unit_Hero>()) {
            ShowHurtUI(unit, *hero, EffectType_UI::Normal, kHurtPerHit);
        } else {
            target->ChangeState_Suffer(unit);
        }
    }

    // A projectile looks like its shooter's type, a hit like its victim's: Effect_Atk_1,
    // Effect_Suffer_2.
    const std::string name =
        fmt::format("Effect_{}_{}", At(kEffectNames, static_cast<int>(type), "EffectType"),
                    isProjectile ? unit.type : target->type);
    Pool(AssetPoolType::Battle_Effect).Get(name, trans_effect, [&](AssetPoolItem& item) {
        ShowAt(*item.go, isProjectile ? *unit.trans_atk : *target->trans_suffer);
        if (isProjectile) {
            Fly(item, unit, target->trans_suffer->Position());
        } else if (const auto particles = item.go->GetComponentBelow<ParticleEmitter>()) {
            particles->Play();
        }
        // In 3 seconds a projectile covers 90 units, so on a longer flight this release comes
        // before the arrival.
        TimeOutDo(kEffectSeconds, item.ReleaseOfThisUse());
    });
}

void Manager_Battle::ShowHurtUI(Battle_Unit& unit, Battle_Unit_Hero& target, EffectType_UI type, int hurt) {
    if (!target.IsFighting()) return;
    // The offset of up to 0.5 lies in y and z, so that numbers shown together do not cover each
    // other exactly.
    const Vector3 position = target.trans_ui->Position() + Vector3(0, RandomPointInUnitDisc() * 0.5f);
    const std::string name =
        fmt::format("Effect_UI_{}", At(kHurtNames, static_cast<int>(type), "EffectType_UI"));
    Pool(AssetPoolType::Battle_Effect_UI).Get(name, trans_effect_ui, [&](AssetPoolItem& item) {
        item.go->GetTransform().SetPosition(position);
        if (hurt > 0) item.go->GetComponentBelow<Text>(true)->SetText(std::to_string(hurt));
        Battle_Tool::LookAtCamera(*item.go);
        item.go->SetActive(true);
        TimeOutDo(kEffectSeconds, item.ReleaseOfThisUse());
    });
    // Outside the callback, so the damage counts even when the number has no template.
    if (hurt > 0) target.GetHurt(unit, hurt);
}

}  // namespace tarn::BattleTest
