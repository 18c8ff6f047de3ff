/*
 * Registers the types of the editor tools: the groups of the sub-folders through their own
 * functions, and the unzip test with its two paths directly.
 */
#include "tools/editors/types.h"

#include "engine/reflect/describe.h"
#include "tools/editors/test_ungzip.h"

namespace tarn {

void DescribeEditorTypes(TypeRegistry& types) {
    DescribePointEditorTypes(types);
    DescribeSceneSwitcherTypes(types);
    DescribeTranslationToolTypes(types);
    types.Describe<Test_UNGZIP, Component>("Test_UNGZIP")
        .Field("path", &Test_UNGZIP::path)
        .Field("unpath", &Test_UNGZIP::unpath);
}

}  // namespace tarn
