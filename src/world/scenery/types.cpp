/*
 * Ties string names to the members of the scenery components, so that they can be reached through
 * the registry. The names are plain strings, apart from the C++ identifiers: renaming a member
 * leaves the registered name as it was.
 */
#include "world/scenery/types.h"

#include "engine/reflect/describe.h"
#include "world/scenery/load_effect_by_name.h"
#include "world/scenery/playble_refrences.h"
#include "world/scenery/tool_combine_mesh.h"

namespace tarn {

void DescribeSceneryTypes(TypeRegistry& types) {
    using SpeedInfo = PlaybleRefrences::SpeedInfo;
    // A plain struct, so it is described without Component as its base, unlike the three types
    // below.
    types.Describe<SpeedInfo>("PlaybleRefrences.SpeedInfo")
        .Field("index", &SpeedInfo::index)
        .Field("speed", &SpeedInfo::speed);
    // The first four fields pass their flags explicitly; the last three take the defaults of
    // Field.
    types.Describe<PlaybleRefrences, Component>("PlaybleRefrences")
        .Field("playables", &PlaybleRefrences::playables, kStored | kBound)
        .Field("PlayIndex", &PlaybleRefrences::PlayIndex, kStored | kBound)
        .Field("PlayMode", &PlaybleRefrences::PlayMode, kStored | kBound)
        .Field("OnStartPlay", &PlaybleRefrences::OnStartPlay, kStored | kBound)
        .Field("ForceStart", &PlaybleRefrences::ForceStart)
        .Field("OnPausePlay", &PlaybleRefrences::OnPausePlay)
        .Field("speedList", &PlaybleRefrences::speedList)
        .Method("StartPlay", &PlaybleRefrences::StartPlay)
        .Method("PausePlay", &PlaybleRefrences::PausePlay);

    types.Describe<Tool_CombineMesh, Component>("Tool_CombineMesh")
        .Field("shadowMode", &Tool_CombineMesh::shadowMode);
    // lastEffect is not registered: LoadEffect fills it while running.
    types.Describe<LoadEffectByName, Component>("LoadEffectByName")
        .Field("effectList", &LoadEffectByName::effectList)
        .Field("effectTrans", &LoadEffectByName::effectTrans)
        .Method("LoadEffect", &LoadEffectByName::LoadEffect);
}

}  // namespace tarn
