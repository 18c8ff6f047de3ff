/*
 * Checks the point editor's tables, mostly as the text they are written in: which area and level a
 * map cell falls in, where the city sites stand, and how number lists and hand-edited lines are
 * read back. A cell is one number, y * 500 + x, with the map's centre at (250, 250). The scan's
 * tables are turned round into a map from cell to line head, so single cells can be looked up.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "tools/editors/point_editor/cell_scan.h"
#include "tools/editors/point_editor/city_sites.h"
#include "tools/editors/point_editor/map_cells.h"
#include "tools/editors/point_editor/tables.h"

namespace tarn::PointEditor {
namespace {

using testing::ElementsAre;

// For each listed cell, what its line says before the list.
std::map<int, std::string> HeadsByCell(const std::string& table) {
    // Each line needs a list with at least one number, since an empty list has no value and
    // value() would throw. A cell listed twice fails the emplace check.
    std::map<int, std::string> heads;
    for (const std::string& line : SplitLines(table)) {
        const size_t list = line.find('[');
        const std::vector<int> cells = GetIntArrData(line.substr(list)).value();
        for (const int cell : cells) EXPECT_TRUE(heads.emplace(cell, line.substr(0, list)).second) << cell;
    }
    return heads;
}

TEST(CellScan, SortsCellsIntoAreasAndLevelsButLeavesOutBoundaries) {
    const CellScan scan(250);
    auto areas = HeadsByCell(scan.AreaTable()), levels = HeadsByCell(scan.ResourceTable());

    const struct {
        int x, y;
        std::string area, level;
    } cases[] = {
        {250, 250, "13=", "13\t3\t"}, {250, 290, "13=", "13\t2\t"},
        {250, 333, "13=", "13\t1\t"}, {250, 350, "", ""},
        {251, 350, "9=", "9\t1\t"},   {338, 338, "9=", "9\t3\t"},
        {326, 174, "10=", "10\t2\t"}, {194, 139, "11=", "11\t2\t"},
        {137, 363, "12=", "12\t1\t"}, {400, 400, "", ""},
        {400, 401, "1=", ""},         {401, 400, "2=", ""},
        {50, 249, "6=", ""},          {50, 250, "", ""},
        {320, 490, "", ""},  // exactly 250 away
        {319, 490, "1=", ""},         {0, 0, "", ""},
    };
    for (const auto& [x, y, area, level] : cases) {
        // Indexing adds an empty string for an absent cell, so an expected "" means that no line
        // lists it.
        EXPECT_EQ(areas[Vector2ToInt(x, y)], area) << x << ", " << y;
        EXPECT_EQ(levels[Vector2ToInt(x, y)], level) << x << ", " << y;
    }
}

TEST(CellScan, AnEmptyAreaHasNoLineButAnEmptyLevelHas) {
    const CellScan scan(10);
    EXPECT_EQ(scan.AreaTable(), "");
    // Fifteen lines are the inner areas 9 to 13 at three levels each, written even when their
    // lists are empty.
    EXPECT_THAT(SplitLines(scan.ResourceTable()),
                testing::AllOf(testing::SizeIs(15), testing::Contains("13\t3\t[]")));
}

TEST(CitySites, StandWhereTheirBearingAndDistancePutThem) {
    const std::vector<std::string> lines = SplitLines(CityTable(GenerateCitySites(250)));
    ASSERT_EQ(lines.size(), 181u);
    EXPECT_EQ(lines[0], "1\t1\t214773\t[214773]");                          // (23.6, 179.0) from the centre
    // 250 - 79 = 171 and 250 - 192 = 58, so the cell is 58 * 500 + 171 = 29171; the other three
    // complete a two by two square.
    EXPECT_EQ(lines[64], "5\t3\t29171\t[29171,29671,29172,29672]");         // (-79.7, -192.5), cut towards 0
    EXPECT_EQ(lines[104], "9\t4\t196778\t[196778]");                        // (28.5, 143.0)
    EXPECT_EQ(lines[157], "13\t7\t125319\t[125319,125819,125320,125820]");  // due east
    EXPECT_THAT(lines[180],
                testing::StartsWith("13\t9\t125250\t[124248,124748,125248,125748,126248,124249,"));
}

TEST(CitySites, AreReadLenientlyAndWrittenInOrder) {
    // The lines that start with x, have two fields, or hold 14 or 10 are dropped. Lists are worked
    // out afresh, so [0] is not kept, and sites alike in their first two fields stay in reading
    // order, 30 before 20.
    const auto sites =
        ParseCityTable("9\t4\t[30]\r\n\nx\t1\t2\n1\t2\n2\t6\t10\t[0]\n14\t1\t5\n2\t10\t5\n9\t4\t20");
    EXPECT_EQ(CityTable(sites), "2\t6\t10\t[10,510,11,511]\n9\t4\t30\t[30]\n9\t4\t20\t[20]\n");
}

TEST(MapCells, BlocksKnowTheirSquareArea) {
    // The cases fit blocks counted from 1, fifty to a row, in areas ten blocks square. Block 511
    // has row 10 and column 10 counted from 0, which gives 21 + 1 - 5 = 17.
    for (const auto& [block, area] :
         std::map<int, int>{{0, 0}, {1, 21}, {50, 25}, {511, 17}, {2500, 5}, {2501, 0}})
        EXPECT_EQ(GetAreaIdByBlock(block), area) << block;
}

TEST(Tables, NumberListsSurviveQuotesAndGaps) {
    EXPECT_THAT(GetIntArrData(" \"[1,,x,-3]\" "), testing::Optional(ElementsAre(1, 0, -3)));
    for (const char* nothing : {"", " ", "[]", ",,"}) EXPECT_FALSE(GetIntArrData(nothing)) << nothing;
}

}  // namespace
}  // namespace tarn::PointEditor
