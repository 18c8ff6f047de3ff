/*
 * Fills one type registry by passing it through the describing functions of the folders in turn,
 * the engine's first, then the core's, then the rest.
 */
#include "app/wiring/wiring.h"
#include "battle_test/types.h"
#include "core/types.h"
#include "engine/animation/types.h"
#include "engine/assets/types.h"
#include "engine/debug_gui/types.h"
#include "engine/input/types.h"
#include "engine/media/types.h"
#include "engine/navigation/types.h"
#include "engine/physics/types.h"
#include "engine/render/types.h"
#include "engine/scene/types.h"
#include "engine/tween/types.h"
#include "engine/ui/types.h"
#include "net/types.h"
#include "platform/types.h"
#include "script_host/types.h"
#include "startup/types.h"
#include "tools/types.h"
#include "ui/types.h"
#include "world/types.h"

namespace tarn {

// The list is written out by hand, so a new folder with types of its own needs both an include
// above and a call here. Without the call the program still builds, and this function merely
// leaves those types out.
void DescribeAllTypes(TypeRegistry& types) {
    DescribeSceneTypes(types);
    DescribeAssetTypes(types);
    DescribeTweenTypes(types);
    DescribeInputTypes(types);
    DescribeRenderTypes(types);
    DescribeUiToolkitTypes(types);
    DescribeDebugGuiTypes(types);
    DescribeMediaTypes(types);
    DescribePhysicsTypes(types);
    DescribeAnimationTypes(types);
    DescribeNavigationTypes(types);
    DescribeCoreTypes(types);
    DescribeScriptHostTypes(types);
    DescribePlatformTypes(types);
    DescribeStartupTypes(types);
    DescribeNetTypes(types);
    DescribeWidgetTypes(types);
    DescribeWorldTypes(types);
    DescribeBattleTestTypes(types);
    DescribeToolTypes(types);
}

}  // namespace tarn
