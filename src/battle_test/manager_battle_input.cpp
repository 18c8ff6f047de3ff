/*
 * Turns keys and mouse buttons into orders for the picked units of a battle. ReadInput is the
 * driver: it updates the axes, steers battleUnit_A and obeys its letter keys, and handles the
 * mouse last, so a newly clicked unit is first steered on the next call. Clicks go from a screen
 * ray to a model, whose name and ancestors give the index and position that ChooseUnit looks up.
 * The picks in battleUnit_A and battleUnit_B are the state that these steps share.
 */
#include "battle_test/battle_log.h"
#include "battle_test/manager_battle.h"
#include "engine/animation/animator.h"
#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/ui_dispatcher.h"
#include "engine/ui/events/ui_raycast.h"

namespace tarn::BattleTest {
namespace {

constexpr float kAxisChangePerSecond = 3, kPlacementReach = 1000;

// An axis leans towards the key that is held, so a tap walks and a long press runs. Only the arrows count,
// because A is the pause key.
float LeanAxis(float value, Key negative, Key positive) {
    const float wanted = Input::IsHeld(positive) - Input::IsHeld(negative);
    // A value that leans the other way drops to 0 first, so a reversal answers at once: at 0.8
    // with the opposite key held, the product is -0.8 and the lean starts from 0. With no key or
    // both, wanted is 0 and the value slides back from where it is.
    return Approach(value * wanted < 0 ? 0 : value, wanted, kAxisChangePerSecond * Time::Delta());
}

void ShowMarker(const Battle_Unit& unit, bool shown) {
    if (!unit.go) return;
    SceneObject& marker = unit.go->Child("Choose");
    marker.SetActive(shown);
    marker.Require<SpriteRenderer>().color = SideColor(unit.isAtk);
}

void Deselect(const Ref<Battle_Unit>& unit) {
    if (!unit) return;
    unit->EndNav();
    ShowMarker(*unit, false);
}

// Empty when the hierarchy is not that deep.
std::string AncestorName(const SceneEntity& entity, int generations) {
    // For a model at "A/2/5", 1 generation gives "5" and 3 give "A".
    Ref<Transform> at = entity.GetTransform();
    while (at && generations-- > 0) at = at->Parent();
    return at ? at->Name() : std::string();
}

// Sending the agent to where it stands drops its old route. With the agent's speed at 0, Steer can
// still turn the unit but no longer moves it.
void Pause(Battle_Unit& unit) {
    unit.isNavigation = false;
    unit.animator->speed = 0;
    unit.agent->speed = 0;
    unit.agent->SetDestination(unit.go->GetTransform().Position());
}

// The speeds come from 1 and the unit's data, not from what they were before the pause. Navigation
// restarts only for a fighting unit whose target still has a scene object.
void Resume(Battle_Unit& unit) {
    unit.animator->speed = 1;
    unit.agent->speed = unit.data->speed;
    if (!unit.IsFighting() || !unit.targetUnit || !unit.targetUnit->go) return;
    unit.isNavigation = true;
    unit.agent->SetDestination(unit.targetUnit->go->GetTransform().Position());
}

}  // namespace

void Manager_Battle::ReadInput() {
    axes_ = {LeanAxis(axes_.x, Key::Left, Key::Right), LeanAxis(axes_.y, Key::Down, Key::Up)};
    // Steer and Pause use the scene object without a check, so it is tested here.
    if (battleUnit_A && battleUnit_A->go) {
        Steer(*battleUnit_A);
        ObeyKeys(*battleUnit_A);
    }

    // When both buttons go down in one frame, the left one wins.
    if (Input::WasPressed(MouseButton::Left)) {
        OnClick(true);
    } else if (Input::WasPressed(MouseButton::Right)) {
        OnClick(false);
    }
    if (Input::WasPressed(MouseButton::Middle) && battleUnit_B && battleUnit_B->go && !IsPointerOverUI()) {
        // The mask limits the ray to the model layer. Only x and z are taken from the hit, so the
        // unit stays at height 0.
        const auto hit = CastRay(MouseRay(), kPlacementReach, 1u << kSceneModelLayer);
        if (hit) battleUnit_B->go->GetTransform().SetPosition({hit->point.x, 0, hit->point.z});
    }
}

// The camera looks along -x, so the screen's right is +z.
void Manager_Battle::Steer(Battle_Unit& unit) {
    // This compares by the declared order of AnimType: a type placed after Run blocks steering
    // until the unit leaves it.
    if (unit.isNavigation || unit.GetAnimType() > AnimType::Run) return;
    horizontal = axes_.x;
    vertical = axes_.y;
    const float push = std::max(std::abs(horizontal), std::abs(vertical));
    if (push > 0) {
        const BattleSetting& setting = Required(battleSetting, "battleSetting");
        const Vector3 step(-vertical * setting.verticalSensitivity, 0,
                           horizontal * setting.horizontalSensitivity);
        Transform& transform = unit.go->GetTransform();
        transform.SetPosition(transform.Position() + step * unit.agent->speed * Time::Delta());
        // The sensitivities are left out of the direction, so unequal ones change the pace along
        // each axis but not the facing.
        dir = Normalized(Vector3(-vertical, 0, horizontal));
        transform.LookAt(transform.Position() + dir);
    }
    // The larger axis decides, so a diagonal does not count for more than a straight push. After
    // the key is released the axis needs time to sink to 0, and the unit walks on until then.
    unit.SetAnimType(push >= runSpeed ? AnimType::Run : push > 0 ? AnimType::Walk : AnimType::Idle);
}

void Manager_Battle::ObeyKeys(Battle_Unit& unit) {
    // Read once, before the keys can change the type. Of several keys pressed in one frame, the
    // later check overwrites the earlier one.
    const bool turning = unit.GetAnimType() == AnimType::Run_Rotate;
    if (Input::WasPressed(Key::J) && battleUnit_B && !unit.isNavigation && !turning)
        unit.SetAnimType(AnimType::Atk);
    if (Input::WasPressed(Key::K) && !turning) unit.SetAnimType(AnimType::Atk_Skill);
    if (Input::WasPressed(Key::U)) unit.SetAnimType(AnimType::Suffer);
    if (Input::WasPressed(Key::I)) unit.SetAnimType(AnimType::Jifei);
    if (Input::WasPressed(Key::O)) unit.SetAnimType(AnimType::Die);
    if (Input::WasPressed(Key::Space) && battleUnit_B && unit.GetAnimType() == AnimType::Idle) {
        unit.StartNav(*battleUnit_B);
    }
    if (Input::WasPressed(Key::A)) Pause(unit);
    if (Input::WasPressed(Key::B)) Resume(unit);
}

// The camera's texture takes the screen's size only in the frame after the screen changes.
Ray Manager_Battle::MouseRay() const {
    // Scales from screen pixels to texture pixels: x 960 on a screen 1920 wide becomes 640 in a
    // texture 1280 wide.
    return camera_3d->ScreenRay(Input::MousePosition() / Screen().Size() * camera_3d->PixelSize());
}

bool Manager_Battle::IsPointerOverUI() const {
    const auto* events = FindService<UiDispatcher>();
    if (!events || !events->enabled) return false;
    // Hits on the canvas named "Camera" do not count as UI, so clicks there go through to the
    // scene.
    return std::ranges::any_of(RaycastUi(Input::MousePosition()),
                               [](const UiHit& hit) { return Canvas::Of(*hit.object)->Name() != "Camera"; });
}

// A model is named "<index>_<type>_<asset>", and lies at "<side>/<team>/<pos>".
void Manager_Battle::OnClick(bool isAtk) {
    if (IsPointerOverUI()) return;
    const auto hit = CastRay(MouseRay());
    if (!hit) return;
    const SceneObject& model = hit->collider->Owner();
    // The left button ignores models under "B" and the right one those under "A".
    if (!Contains(model.Name(), "Battle_") || AncestorName(model, 3) == (isAtk ? "B" : "A")) return;

    const std::vector<std::string> parts = Split(model.Name(), "_");
    // "3_1_Battle_X" at "A/2/5" gives pos 5, index 3 and type 1. The type is checked and logged
    // but plays no part in the choice.
    const auto pos = ParseInt(AncestorName(model, 1)), index = ParseInt(parts[0]), type = ParseInt(parts[1]);
    if (!pos || !index || !type) return;
    LogBattle("{0}={1}={2}={3}", isAtk, *pos, *index, *type);
    ChooseUnit(isAtk, *index, *pos);
}

void Manager_Battle::ChooseUnit(bool isAtk, int index, int pos) {
    const auto& heroes = isAtk ? heroUnitDic_A : heroUnitDic_B;
    if (!heroes.contains(pos)) return;
    Battle_Unit_Hero& hero = *heroes.at(pos);
    Ref<Battle_Unit>& selectedUnit = isAtk ? battleUnit_A : battleUnit_B;
    Ref<Battle_Unit_Hero>& selectedHero = isAtk ? battleUnit_Hero_A : battleUnit_Hero_B;

    // The old pick is let go before the reference to it is overwritten.
    Deselect(selectedUnit);
    // Index 0 stands for the hero itself and sets both picks; another index picks from his army
    // and leaves the picked hero alone. An index that the army lacks keeps the old unit, whose
    // marker is then shown again.
    if (index == 0) {
        Deselect(selectedHero);
        selectedUnit = selectedHero = hero;
    } else if (hero.dic_army.contains(index)) {
        selectedUnit = *hero.dic_army.at(index);
    }
    if (selectedUnit) ShowMarker(*selectedUnit, true);
}

}  // namespace tarn::BattleTest
