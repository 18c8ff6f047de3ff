/*
 * Registers the two translation tools. The table lists of Test_Translation are fields, so they can
 * be filled through the registry, whereas ExcelTool has none because its paths are fixed in its
 * code.
 */
#include "tools/editors/types.h"

#include "engine/reflect/describe.h"
#include "tools/editors/translation/excel_tool.h"
#include "tools/editors/translation/test_translation.h"

namespace tarn {

void DescribeTranslationToolTypes(TypeRegistry& types) {
    types.Describe<ExcelTool, Component>("ExcelTool");
    types.Describe<Test_Translation, Component>("Test_Translation")
        .Field("txtList_local", &Test_Translation::txtList_local)
        .Field("txtList_trans", &Test_Translation::txtList_trans)
        .Field("txtList_trans_1", &Test_Translation::txtList_trans_1);
}

}  // namespace tarn
