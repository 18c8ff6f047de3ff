#include "engine/base/files.h"
#include "support/process.h"
#include "support/ui_test.h"
#include "tools/editors/translation/excel_tool.h"
#include "tools/editors/translation/test_translation.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;
using enum ParseUtility::ELanguage;

const std::string kHeaders = "head\nhead\n";

class ExcelToolTest : public EngineTest {
protected:
    // The sample's workbooks, and tables without data.
    ExcelToolTest() {
        // Copying without options takes the files directly in the folder but not those of its
        // subfolders. The table path used next is a member, so it is already set when this body
        // runs.
        std::filesystem::copy(SamplePath("app/Excel"), folder / "app/Excel");
        Files::Save(table, kHeaders);
        Files::Save(folder / "app/A/csvs/s_all_language.txt", kHeaders);
    }

    // Turns each CSV text into one sheet, in the order of the sheet names, and overwrites a
    // workbook of the same name. The fixed locale keeps the Chinese text independent of the
    // machine. A failed assertion leaves only this helper, so the calling test runs on.
    void WriteWorkbook(const std::string& name, const std::map<std::string, std::string>& csvBySheet) {
        std::vector<std::string> command = {"env", "LC_ALL=C.UTF-8", "GSETTINGS_BACKEND=memory", "ssconvert",
                                            "--merge-to=" + folder / ("app/Excel/" + name + ".xlsx")};
        // emplace_back returns the new argument, so the path handed to the program is also the
        // path written.
        for (const auto& [sheet, csv] : csvBySheet)
            Files::Save(command.emplace_back(folder / (sheet + ".csv")), csv);
        Process program(command);
        ASSERT_EQ(program.Wait(), 0) << program.Output();
    }

    const std::string table = folder / "app/A/csvs/s_txt_chinese.txt";
    ExcelTool& tool = Spawn<ExcelTool>();
};

TEST_F(ExcelToolTest, TakesOnlyTheRowsAndSheetsThatHoldTranslations) {
    WriteWorkbook("DEU", {{"a",
                           "头,h,h,h\n头,h,h,h\n港口,Harbour,Hafen,note\n港口,Port,Port,\nship,Ship,Schiff,"
                           "\n海,海 sea,Meer,\n"},
                          {"narrow", "h,h\nh,h\n岛,Island\n"},
                          {"图片文本", "h,h,h\nh,h,h\n旗,Flag,Fahne\n"}});
    tool.GetData();
    // The sheets above add just one entry, the first of the two rows for 港口. The key without
    // Chinese, the English text with Chinese in it, the two-column sheet and the sheet 图片文本 add
    // nothing.
    EXPECT_THAT(tool.dic_all[DEU],
                ElementsAre(Pair("十二", "12"), Pair("港口", "Hafen"), Pair("灯塔", "Leuchtturm")));
    EXPECT_TRUE(tool.dic_all[CHT].empty());
    EXPECT_TRUE(log.Has("DEU=3================="));
    const std::string differing = "统计_异常：ENU=0 DEU=0 FRU=0 ITU=0",
                      missing = "统计_缺失：ENU=0 DEU=0 FRU=0 ITU=0";
    // Sheet a has six rows and four columns; its odd width is reported, yet its rows are still
    // read.
    EXPECT_THAT(log.Lines(LogType::Error),
                ElementsAre("列数异常=DEU 名字=a.csv=6=4", differing, missing, differing, missing));
}

TEST_F(ExcelToolTest, WhatIsShortOrMissingIsNamedAndTheLastFindingsStay) {
    const auto check = [&] { tool.GetData(); };
    Files::Save(folder / "app/1.txt", "earlier");
    Files::Save(table, kHeaders + "1\t甲\ta\tb\tc\td\n2\t乙\ta\n");
    EXPECT_THAT(check, ThrowsMessage<Error>(HasSubstr("s_txt_chinese.txt, line 4")));
    EXPECT_EQ(Files::ReadText(folder / "app/1.txt"), "earlier");

    // The short table row is still in place, so a message about the workbook shows that workbooks
    // are read before the table. In the same way the missing FRU is reported ahead of Total.
    WriteWorkbook("Total", {{"a", "h,h\n港口,Port\n"}, {"b", "h,h\n"}});
    EXPECT_THAT(check, ThrowsMessage<Error>(HasSubstr("Total.xlsx, line 2")));
    std::filesystem::remove(folder / "app/Excel/FRU.xlsx");
    EXPECT_THAT(check, ThrowsMessage<Error>(HasSubstr("FRU.xlsx")));
}

class TranslationMergeTest : public UiTest {
protected:
    static std::shared_ptr<TextAsset> Table(std::string name, const std::string& rows) {
        const std::string text = kHeaders + rows;
        auto asset = std::make_shared<TextAsset>(Bytes(text.begin(), text.end()));
        asset->SetName(std::move(name));
        return asset;
    }

    const std::string saved = folder / "app/A/csvs/ships.txt";
    Test_Translation& tool = Spawn<Test_Translation>();
};

TEST_F(TranslationMergeTest, MergesEnglishAndKeepsEverythingElse) {
    Files::Save(saved, "earlier");
    // Key 9 appears twice: the second row is appended to the first, without its key, and the key
    // is logged. The blank line and the eighth field are dropped, and the carriage return inside a
    // field is written as a backslash and an r.
    tool.txtList_local = {Table("ships",
                                "9\t甲\tt\told\td\tf\ti\r\n\r\n"
                                "2\t乙\tt\tkept\td\tf\ti\textra\n"
                                "3\t丙\tt\tkept\ta\rb\tf\ti\n"
                                "9\t丁\tt\tsame key\td\tf\ti\n")};
    // Texts are matched by their Chinese. The first translation of 甲 wins over the later one, 乙
    // stays as it is because the approved table lists it, and an empty translation replaces
    // nothing.
    tool.txtList_trans = {Table("new", "1\t甲\t\tnew\n1\t甲\t\tlater\n1\t乙\t\texcluded\n1\t丙\t\t\n")};
    tool.txtList_trans_1 = {Table("approved", "1\t乙\n")};

    const std::string header = "id\tCHS\tCHT\tENU\tDEU\tFRU\tITU\tnull\r\n";
    // The second press must give the same file, so a run may not carry rows over from the one
    // before.
    for (int press = 0; press < 2; ++press) {
        Press("Space");
        EXPECT_EQ(Files::ReadText(saved), header + header +
                                              "9\t甲\tt\tnew\td\tf\ti\t丁\tt\tsame key\td\tf\ti\t\r\n"
                                              "2\t乙\tt\tkept\td\tf\ti\t\r\n"
                                              "3\t丙\tt\tkept\ta\\rb\tf\ti\t\r\n");
        EXPECT_THAT(log.Take(LogType::Error), ElementsAre("key=9/ships", HasSubstr("结束！")));
    }
}

TEST_F(TranslationMergeTest, AFailureIsNamedAndReplacesNoTable) {
    const auto failure = [&] {
        Press("Space");
        return log.Take(LogType::Exception);
    };
    tool.txtList_local = {Table("ships", "1\t甲\tt\te\td\tf\ti\n")};
    EXPECT_THAT(failure(), ElementsAre(HasSubstr("A/csvs does not exist")));

    Files::Save(saved, "earlier");
    tool.txtList_trans = {Table("new", "1\t甲\n")};
    EXPECT_THAT(failure(), ElementsAre(HasSubstr("new, line 3")));
    tool.txtList_trans.clear();
    tool.txtList_local.push_back(Table("towns", "\n1\t甲\tt\te\n"));
    EXPECT_THAT(failure(), ElementsAre(HasSubstr("towns, line 4")));
    EXPECT_EQ(Files::ReadText(saved), "earlier");
}

}  // namespace
}  // namespace tarn
