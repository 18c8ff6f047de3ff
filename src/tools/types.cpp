#include "tools/types.h"

#include "tools/demos/reuse_grid_demo_types.h"
#include "tools/demos/to_main.h"
#include "tools/demos/world_map_demo.h"
#include "tools/diagnostics/types.h"
#include "tools/editors/point_editor/types.h"
#include "tools/editors/scene_switcher_types.h"
#include "tools/editors/translation/types.h"

namespace tarn {

void DescribeToolTypes(TypeRegistry& types) {
    DescribePointEditorTypes(types);
    DescribeSceneSwitcherTypes(types);
    DescribeDiagnosticsTypes(types);
    DescribeTranslationToolTypes(types);
    DescribeReuseGridDemoTypes(types);
    DescribeCallOverheadTest(types);
    DescribeWorldMapDemo(types);
}

}  // namespace tarn
