#include "tools/types.h"

#include "tools/demos/types.h"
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
    DescribeDemoTypes(types);
}

}  // namespace tarn
