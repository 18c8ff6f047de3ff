/*
 * Checks that ReadWorkbook turns an .xlsx archive into sheets of sparse text cells, and that bad
 * input ends in an Error that names the file. One test reads a workbook made by an external
 * program; the others let Write build a small archive by hand, so that its XML can take unusual or
 * broken forms. Write replaces the file at path, so a test can call it once per case and read
 * again.
 */
#include "engine/assets/workbook.h"

#include "engine/assets/zip_archive.h"
#include "engine/base/files.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WorkbookTest : public testing::Test {
protected:
    // One sheet, with other part names and prefixes than spreadsheet programs use.
    void Write(const std::string& rows, const std::string& strings = "") {
        // The parts are found through their relations: the sheet's id "s" leads to "../one.xml",
        // which counts from the book's folder b/ and so means one.xml, while the leading slash of
        // "/b/book.xml" counts from the archive's root.
        const std::map<std::string, std::string> parts = {
            {"_rels/.rels", R"(<R><Relationship Id="a" Type="x/officeDocument" Target="/b/book.xml"/></R>)"},
            {"b/_rels/book.xml.rels", R"(<R><Relationship Id="s" Type="x/worksheet" Target="../one.xml"/>
                                         <Relationship Id="t" Type="x/sharedStrings" Target="t.xml"/></R>)"},
            {"b/book.xml", R"(<x:workbook><x:sheets><x:sheet name="One" q:id="s"/></x:sheets></x:workbook>)"},
            {"b/t.xml", "<sst>" + strings + "</sst>"},
            {"one.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"}};
        std::map<std::string, Bytes> entries;
        for (const auto& [name, text] : parts) entries[name] = Bytes(text.begin(), text.end());
        WriteZip(path, entries);
    }

    // Declared before path, whose initializer uses it: members are initialized in the order of
    // their declaration.
    TempFolder folder;
    const std::string path = folder / "book.xlsx";
};

TEST_F(WorkbookTest, ReadsWhatASpreadsheetProgramWrites) {
    Files::Save(folder / "ships.csv", "舰队,,\"a, <b> & \"\"c\"\"\"\n,,\n1.1,舰队,=2*21\n");
    Files::Save(folder / "ports.csv", "港口,Port\n");
    Process program({"env", "LC_ALL=C.UTF-8", "GSETTINGS_BACKEND=memory", "ssconvert", "--merge-to=" + path,
                     folder / "ships.csv", folder / "ports.csv"});
    ASSERT_EQ(program.Wait(), 0) << program.Output();

    const std::vector<Sheet> sheets = ReadWorkbook(path);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].name, "ships.csv");
    // Empty cells leave no entry: row 0 skips column 1 and the blank row 1 is absent, yet RowCount
    // is 3 because the last row has index 2. The formula =2*21 arrives as its result.
    EXPECT_EQ(sheets[0].rows, (decltype(Sheet::rows){{0, {{0, "舰队"}, {2, "a, <b> & \"c\""}}},
                                                     {2, {{0, "1.1"}, {1, "舰队"}, {2, "42"}}}}));
    EXPECT_EQ(sheets[0].RowCount(), 3);
    EXPECT_EQ(sheets[0].columnCount, 3);
    EXPECT_EQ(sheets[1].Cell(0, 1), "Port");
    EXPECT_EQ(sheets[1].Cell(5, 0), "");
}

TEST_F(WorkbookTest, ReadsRunsEscapesAndCellsWithoutAPlace) {
    Write(R"(<row><c t="s"><v>0</v></c><c t="inlineStr"><is><t> </t></is></c><c t="b"><v>1</v></c></row>
             <row r="1048576"><c r="AB1048576" t="str"><v>a_x000D_b_x005F_x000D_</v></c><c s="3"/></row>)",
          "<si><r><t>Fl</t></r><r><t>eet_xD83D__xDEA2_</t></r><rPh><t>aid</t></rPh></si>");
    const Sheet sheet = ReadWorkbook(path).at(0);
    // Places left out count up from 0. AB is 1 * 26 + 2 = 28, so index 27; the styled cell after
    // it has no value and does not widen the sheet. _x005F_ stands for an underscore, which keeps
    // the x000D_ behind it literal.
    EXPECT_EQ(sheet.rows, (decltype(Sheet::rows){{0, {{0, "Fleet🚢"}, {1, " "}, {2, "True"}}},
                                                 {1048575, {{27, "a\rb_x000D_"}}}}));
    EXPECT_EQ(sheet.columnCount, 28);
}

TEST_F(WorkbookTest, RefusesBrokenAndHostileFilesByName) {
    // Using one string of 1000 characters 200 times unfolds to 200,000 characters, past the limit
    // of 100,000, though the file stays small.
    std::string manyUses;
    for (int i = 0; i < 200; ++i) manyUses += R"(<c t="s"><v>0</v></c>)";
    const std::pair<std::string, const char*> cases[] = {
        {R"(<row r="2000000000"/>)", "has a row"},
        {R"(<row><c r="ZZZZZZZZZZZZ1"/></row>)", "has a cell"},
        {R"(<row><c t="s"><v>7</v></c></row>)", "index 7"},
        {"<row>", "one.xml"},
        {std::string(200'000, ' '), "too large"},
        {"<row>" + manyUses + "</row>", "too large"},
    };
    const auto read = [&] { ReadWorkbook(path, 100'000); };
    for (const auto& [rows, reason] : cases) {
        Write(rows, "<si><t>" + std::string(1000, 'x') + "</t></si>");
        EXPECT_THAT(read, ThrowsMessage<Error>(AllOf(HasSubstr(path), HasSubstr(reason))));
    }
    Files::Save(path, "not an archive");
    EXPECT_THAT(read, ThrowsMessage<Error>(HasSubstr(path)));
}

}  // namespace
}  // namespace tarn
