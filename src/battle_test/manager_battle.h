#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_test/asset_pool.h"
#include "battle_test/battle_unit_hero.h"

namespace tarn {
class Button;
class Camera;
class Clip;
class RawImage;
class RenderTexture;
}  // namespace tarn

namespace tarn::BattleTest {

inline constexpr char kHeroInfoAsset[] = "UI_HeroInfo";
// The layer "SceneModel": the ground, on which the middle button puts a unit down.
inline constexpr int kSceneModelLayer = 8;

inline Color SideColor(bool isAtk) {
    return isAtk ? Colors::kBlue : Colors::kRed;
}

struct Battle_Data_Hero {
    int heroId = 0, heroType = 0, type = 0, team = 0, pos = 0, armyCount = 0, armyLv = 0;
};

// Runs the battle test scene: lines up the attackers (A) and the defenders (B), lets mouse and keyboard pick
// and steer them, ticks them, and lends them models and effects from its pools.
class Manager_Battle final : public Component {
public:
    static Ref<Manager_Battle> Instance() { return _instance; }

    // For the scene's buttons.
    void OnBtnClick_Battle() { StartBattle(); }
    void StartBattle();
    void OnBtnClick_Nav_Unit();
    void OnBtnClick_Nav_Hero();

    // Makes the heroes of both current teams, once until ReleaseAll. One without slot or model is left out.
    void InitModel();
    void ReleaseAll();
    void RefreshAllUI();

    // Selects the unit under the mouse, if it is that side's.
    void OnClick(bool isAtk);
    // The hero at slot position `pos` for the index 0, else its soldier.
    void ChooseUnit(bool isAtk, int index, int pos);
    bool IsPointerOverUI() const;

    // The callback runs before these return, or never when the template is missing.
    void GetModel(AssetPoolType type, const std::string& assetName, const ActionOf<SceneObject&>& callback);
    void GetUI_HeroInfo(const ActionOf<SceneObject&>& callback);
    // What these three cannot find is logged and empty.
    Ref<AssetPoolItem> GetAssetPoolItem(AssetPoolType type, const std::string& assetName, int instanceID);
    Ref<SceneObject> GetPrefabAsset(const std::string& name) const;
    const Battle_HeroPos* GetHeroPosTrans(bool isAtk, int team, int pos) const;
    // 1 when the side's current team has no such hero.
    int GetHeroPosByHeroId(bool isAtk, int heroId) const;

    // Launches the unit's projectile (Atk) or lands its blow (Suffer). Nothing without a living target.
    void ShowEffect(EffectType type, Battle_Unit& unit);
    // Shows the number, and takes that many hit points.
    void ShowHurtUI(Battle_Unit& unit, Battle_Unit_Hero& target, EffectType_UI type, int hurt);
    void TimeOutDo(float seconds, Action action);
    void AddAnimationEvent(Clip& clip, int index, bool clearBefore, float timeScale);

    // Set in the scene.
    Ref<Camera> camera_3d, camera_ui;
    Ref<RawImage> rawImage;
    std::vector<Ref<SceneObject>> list_army, list_hero, list_effect, list_effect_UI;
    Ref<Button> btn_start;
    float runSpeed = 0.5f;  // how far an axis must be pushed for a run
    Ref<Transform> trans_model, trans_effect, trans_effect_ui;
    std::shared_ptr<BattleSetting> battleSetting;
    Ref<Animator> animator_1, animator_2;
    bool testNav = false;  // drives the selected heroes and their soldiers to the origin

    std::shared_ptr<RenderTexture> rt;
    Ref<Battle_Unit> battleUnit_A, battleUnit_B;
    Ref<Battle_Unit_Hero> battleUnit_Hero_A, battleUnit_Hero_B;
    float horizontal = 0, vertical = 0;
    Vector3 dir{0};
    int curTeam_A = 0, curTeam_B = 0;
    std::map<int, std::vector<Battle_Data_Hero>> allHeroDic_A, allHeroDic_B;  // by team
    bool startBattle = false, isInit = false;
    std::vector<Battle_HeroPos> list_heroPosTrans;
    std::map<std::string, Ref<SceneObject>> dic_allAssets;
    std::map<int, std::shared_ptr<Battle_Unit_Hero>> heroUnitDic_A, heroUnitDic_B;  // by slot position
    std::map<AssetPoolType, AssetPool> poolDic;

private:
    void OnWake() override { _instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void FollowScreenSize();
    void InitData_Tmp();
    void HookTestAnimator(Animator& animator, float timeScale);
    std::vector<Battle_Data_Hero> CurrentTeam(bool isAtk) const;
    AssetPool& Pool(AssetPoolType type) { return poolDic.try_emplace(type, type).first->second; }
    std::vector<Battle_Unit_Hero*> AllHeroes() const;
    void Tick();

    void ReadInput();
    void Steer(Battle_Unit& unit);
    void ObeyKeys(Battle_Unit& unit);
    Ray MouseRay() const;

    static inline Ref<Manager_Battle> _instance;
    Vector2 axes_{0};  // "Horizontal" and "Vertical"
};

}  // namespace tarn::BattleTest
