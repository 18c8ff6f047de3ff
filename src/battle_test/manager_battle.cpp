/*
 * Sets up the test scene, makes the heroes and drives them frame by frame. OnStart collects slots,
 * templates and test records; StartBattle then turns the current teams' records into heroes, whose
 * models come from the pools. From then on OnFrame reads the input, ticks the units and turns the
 * pooled UI to the camera, but only once the heroes have their models. The hero maps own the
 * units, while the battleUnit members only refer to the selected ones.
 */
#include "battle_test/manager_battle.h"

#include "battle_test/battle_log.h"
#include "battle_test/battle_tool.h"
#include "core/assets/atlas_requested_system.h"
#include "engine/animation/animator.h"
#include "engine/base/application.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/graphics/raw_image.h"

namespace tarn::BattleTest {
namespace {

constexpr int kTeams = 4, kSlotsPerTeam = 4, kHitPoints = 100;
constexpr Battle_Data_Hero kTestHero{
    .heroId = 1526, .heroType = 152, .type = 1, .team = 1, .pos = 1, .armyCount = 9, .armyLv = 1};

// The action is taken by value, because the coroutine's frame has to keep it until the wait is
// over, long after the caller has returned.
Task RunAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Manager_Battle::OnStart() {
    App().targetFrameRate = 60;
    FollowScreenSize();

    InitData_Tmp();
    Owner().GetOrAddComponent<AtlasRequestedSystem>().SetRequested_Test();
    HookTestAnimator(*animator_1, 0.5f);
    HookTestAnimator(*animator_2, 0.8f);
}

// Taken again whenever the window changes its size, so that the picture is never a stretched one of another
// size.
void Manager_Battle::FollowScreenSize() {
    // At least 1, since a window may report a size of 0 and a texture needs a positive one.
    const int width = std::max(Screen().width, 1), height = std::max(Screen().height, 1);
    // This runs each frame, so an unchanged size must not cost a new texture.
    if (rt && rt->Width() == width && rt->Height() == height) return;
    rt = RenderTexture::Temporary({.width = width, .height = height, .depthBits = 24});
    // Both cameras and the image have to change together, or the screen would go on showing a
    // texture that is no longer drawn to.
    camera_3d->targetTexture = camera_ui->targetTexture = rt;
    rawImage->SetTexture(rt);
}

void Manager_Battle::InitData_Tmp() {
    list_heroPosTrans.clear();
    for (int team = 1; team <= kTeams; ++team) {
        for (int pos = 1; pos <= kSlotsPerTeam; ++pos) {
            for (const bool isAtk : {true, false}) {
                const auto slot =
                    trans_model->FindChild(fmt::format("{}/{}/{}", isAtk ? "A" : "B", team, pos));
                // The scene need not have all 32 slots (2 sides, 4 teams, 4 positions). One that
                // is absent is left out here, and GetHeroPosTrans later reports it.
                if (slot) list_heroPosTrans.push_back({isAtk, team, pos, slot->GetTransform()});
            }
        }
    }

    dic_allAssets.clear();
    for (const auto* list : {&list_army, &list_hero, &list_effect, &list_effect_UI}) {
        for (const Ref<SceneObject>& asset : *list) {
            // emplace keeps the first of two templates with the same name, in the order army,
            // hero, effect, UI effect.
            if (asset) dic_allAssets.emplace(asset->Name(), asset);
        }
    }

    curTeam_A = curTeam_B = 1;
    // Both sides start with the same single hero in team 1, which is why both current teams are
    // set to 1.
    allHeroDic_A = allHeroDic_B = {{1, {kTestHero}}};
    using enum AssetPoolType;
    // Asking for a pool is enough to create it.
    for (const auto type : {Battle_Effect, Battle_Effect_UI, Battle_UI, Battle_Hero, Battle_Army}) Pool(type);
}

void Manager_Battle::HookTestAnimator(Animator& animator, float timeScale) {
    // The name is copied, because the event fires after this method has returned.
    const Action report = [name = animator.Name()] { Log::Error("测试用=" + name); };
    Battle_Tool::AddAnimationEvent_Animator(animator, "atk", 0, report, true, timeScale);
    // Only now, since adding the event resets the animator.
    animator.SetFlag("atk", true);
}

void Manager_Battle::OnDestroy() {
    list_heroPosTrans.clear();
    heroUnitDic_A.clear();
    heroUnitDic_B.clear();
}

void Manager_Battle::StartBattle() {
    if (!std::exchange(startBattle, true)) InitModel();
}

void Manager_Battle::InitModel() {
    if (std::exchange(isInit, true)) return;
    for (const bool isAtk : {true, false}) {
        int pos = 0;
        for (const Battle_Data_Hero& record : CurrentTeam(isAtk)) {
            // Slots are dealt out by the order of the records, not by their pos. The count also
            // goes up for a record that is left out, so those after it keep their places.
            const Battle_HeroPos* slot = GetHeroPosTrans(isAtk, isAtk ? curTeam_A : curTeam_B, ++pos);
            if (!slot) continue;
            auto hero = std::make_shared<Battle_Unit_Hero>(fmt::format("Battle_{}", record.heroType), 0,
                                                           isAtk, record.type, *slot, record.armyCount,
                                                           record.armyLv, kHitPoints);
            // A hero without a model must not be kept: its initModelCount would stay at 0, and
            // OnFrame would wait for it for good.
            if (hero->go) (isAtk ? heroUnitDic_A : heroUnitDic_B)[pos] = std::move(hero);
        }
    }
}

void Manager_Battle::ReleaseAll() {
    for (auto& [type, pool] : poolDic) pool.ReleaseAll();
    poolDic.clear();
    isInit = false;
    battleUnit_Hero_A = battleUnit_Hero_B = {};
}

void Manager_Battle::OnBtnClick_Nav_Unit() {
    if (!battleUnit_A || !battleUnit_B) return;
    battleUnit_A->StartNav(*battleUnit_B);
    battleUnit_B->StartNav(*battleUnit_A);
}

void Manager_Battle::OnBtnClick_Nav_Hero() {
    if (!battleUnit_Hero_A || !battleUnit_Hero_B) return;
    // This overload sends the soldiers along as well, each to the one with its index.
    battleUnit_Hero_A->StartNav(*battleUnit_Hero_B);
    battleUnit_Hero_B->StartNav(*battleUnit_Hero_A);
}

void Manager_Battle::OnFrame() {
    // Done before the check below, so that the picture also fits the window before the battle
    // starts.
    FollowScreenSize();
    // With no heroes at all the condition holds, and the frame goes on.
    if (!startBattle || !std::ranges::all_of(AllHeroes(), &Battle_Unit_Hero::IsInitModelComplete)) return;
    // Input comes before the tick, so that an order takes effect in the same frame.
    ReadInput();
    Tick();
    RefreshAllUI();
    if (!testNav) return;
    for (const Ref<Battle_Unit_Hero>& hero : {battleUnit_Hero_A, battleUnit_Hero_B}) {
        if (!hero) continue;
        // Coming after Tick, this replaces the destination that a navigation step may just have
        // set.
        hero->WalkTo(Vector3(0));
        for (const auto& [index, soldier] : hero->dic_army) soldier->WalkTo(Vector3(0));
    }
}

// What is selected is ticked more than once, and so takes its navigation steps sooner.
void Manager_Battle::Tick() {
    // With frames of 0.03 seconds, the wait of 0.1 seconds ends in the fourth frame for a hero
    // that is ticked once, and in the second for one that is ticked twice.
    if (battleUnit_A) battleUnit_A->OnUpdate();
    if (battleUnit_B) battleUnit_B->OnUpdate();
    if (battleUnit_Hero_A) battleUnit_Hero_A->Update();
    if (battleUnit_Hero_B) battleUnit_Hero_B->Update();
    for (Battle_Unit_Hero* hero : AllHeroes()) hero->Update();
}

void Manager_Battle::RefreshAllUI() {
    for (const auto& [type, pool] : poolDic) {
        if (type != AssetPoolType::Battle_Effect_UI && type != AssetPoolType::Battle_UI) continue;
        for (const auto& [name, items] : pool.dic) {
            for (const auto& [id, item] : items) {
                // A health bar is a child of its hero's model and turns with it, so it has to be
                // turned back to the camera each frame.
                if (item->go) Battle_Tool::LookAtCamera(*item->go);
            }
        }
    }
}

// Side A comes first, each side by slot position. The pointers hold only as long as the maps keep
// the heroes.
std::vector<Battle_Unit_Hero*> Manager_Battle::AllHeroes() const {
    std::vector<Battle_Unit_Hero*> heroes;
    for (const auto* side : {&heroUnitDic_A, &heroUnitDic_B}) {
        for (const auto& [pos, hero] : *side) heroes.push_back(hero.get());
    }
    return heroes;
}

// Returns a copy, which is empty for a team that has no entry; find adds none, as operator[]
// would.
std::vector<Battle_Data_Hero> Manager_Battle::CurrentTeam(bool isAtk) const {
    const auto& teams = isAtk ? allHeroDic_A : allHeroDic_B;
    const auto team = teams.find(isAtk ? curTeam_A : curTeam_B);
    return team == teams.end() ? std::vector<Battle_Data_Hero>() : team->second;
}

int Manager_Battle::GetHeroPosByHeroId(bool isAtk, int heroId) const {
    for (const Battle_Data_Hero& record : CurrentTeam(isAtk)) {
        if (record.heroId == heroId) return record.pos;
    }
    return 1;
}

// The pointer leads into list_heroPosTrans, so it is valid only until that list is changed or
// cleared.
const Battle_HeroPos* Manager_Battle::GetHeroPosTrans(bool isAtk, int team, int pos) const {
    for (const Battle_HeroPos& slot : list_heroPosTrans) {
        if (slot.isAtk == isAtk && slot.team == team && slot.pos == pos) return &slot;
    }
    LogBattle("没有找到Trans={0}={1}", team, pos);
    return nullptr;
}

Ref<SceneObject> Manager_Battle::GetPrefabAsset(const std::string& name) const {
    if (dic_allAssets.contains(name)) return dic_allAssets.at(name);
    Log::Error(name);
    return {};
}

// The callback gets the object but not its pool item. To give the object back, look the item up
// with GetAssetPoolItem, by asset name and instance id.
void Manager_Battle::GetModel(AssetPoolType type, const std::string& assetName,
                              const ActionOf<SceneObject&>& callback) {
    Pool(type).Get(assetName, trans_model, [&](AssetPoolItem& item) { callback(*item.go); });
}

void Manager_Battle::GetUI_HeroInfo(const ActionOf<SceneObject&>& callback) {
    GetModel(AssetPoolType::Battle_UI, kHeroInfoAsset, callback);
}

Ref<AssetPoolItem> Manager_Battle::GetAssetPoolItem(AssetPoolType type, const std::string& assetName,
                                                    int instanceID) {
    return Pool(type).GetSingle(assetName, instanceID);
}

void Manager_Battle::TimeOutDo(float seconds, Action action) {
    StartTask(RunAfter(seconds, std::move(action)));
}

void Manager_Battle::AddAnimationEvent(Clip& clip, int index, bool clearBefore, float timeScale) {
    Battle_Tool::AddAnimationEvent(clip, index, clearBefore, timeScale);
}

}  // namespace tarn::BattleTest
