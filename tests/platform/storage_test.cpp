/*
 * Checks the file functions on real files in a temporary folder: how text is decoded by its byte
 * order mark, and which calls accept a missing file.
 */
#include "engine/base/files.h"
#include "platform/wx_tool.h"
#include "support/engine_test.h"

namespace tarn::WXTool {
namespace {

using namespace std::string_view_literals;
using StorageTest = EngineTest;

TEST_F(StorageTest, TextIsReadInTheEncodingOfItsMark) {
    const std::string path = folder / "text";
    // The suffix keeps the zero bytes of the UTF-16 texts, and the literals are split because "a"
    // would otherwise join the hex escape before it.
    for (const std::string_view content : {"a海😀"sv,
                                           "\xEF\xBB\xBF"
                                           "a海😀"sv,
                                           "\xFF\xFE"
                                           "a\0\x77\x6D\x3D\xD8\x00\xDE"sv,
                                           "\xFE\xFF\0a\x6D\x77\xD8\x3D\xDE\x00"sv}) {
        WX_WriteFile(path, content);
        // Counts stored bytes, mark included: 8, 11, 10 and 10 for the same text.
        EXPECT_EQ(WX_GetFileSize(path), std::ssize(content));
        EXPECT_EQ(WX_ReadFile(path), "a海😀");
    }
}

TEST_F(StorageTest, OnlyReadingMindsAMissingFile) {
    const std::string inner = folder / "outer/inner", path = inner + "/file";
    WX_CreateDir(inner);
    WX_WriteFile(path, "x");
    WX_CreateDir(inner);
    EXPECT_TRUE(WX_Exists(path));
    // A directory does not count as existing here, though the file in it does.
    EXPECT_FALSE(WX_Exists(inner));

    WX_Delete(path);
    WX_Delete(path);
    // Zero stands for a missing file as well as an empty one, so the size alone can't tell them
    // apart.
    EXPECT_EQ(WX_GetFileSize(path), 0);
    EXPECT_THROW(WX_ReadFile(path), Error);
}

}  // namespace
}  // namespace tarn::WXTool
