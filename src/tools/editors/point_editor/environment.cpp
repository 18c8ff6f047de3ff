/*
 * Fills blocks of the map with random scenery and writes them as a table. ParseEnvTemplate turns a
 * text picture into positions inside a block. EnvironmentTable draws a template for each open
 * block, and BlockEntries moves its items to map cells, reads the ground's colour there and draws
 * a level. What an item becomes depends on that ground, so KindOf must run after the colour has
 * been read.
 */
#include "tools/editors/point_editor/environment.h"

#include <algorithm>

#include "engine/assets/asset.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/pixel_texture.h"
#include "tools/editors/point_editor/map_cells.h"

namespace tarn::PointEditor {
namespace {

constexpr char kHeading[] = "块(Block）\t类型_位置\t\n";

int WorldTypeOf(Color color) {
    // A channel must be full to count, and the first match wins: yellow gives 1, mid-grey 0.
    if (color.r == 1) return 1;
    if (color.g == 1) return 2;
    if (color.b == 1) return 3;
    return color.r == 0 && color.g == 0 && color.b == 0 ? 4 : 0;
}

struct Kind {
    int second, maxLevel;
};

// The ground can override the template: subtype 2 gives 2 with levels up to 4 on world type 1, but
// 1 with levels up to 6 on type 2.
Kind KindOf(const EnvPos& item) {
    const int subType = item.subType;
    switch (item.type) {
        case 1:
            return {subType, subType == 1 ? 9 : subType == 2 ? 4 : 1};
        case 2:
            return {1, 6};
        case 3:
            return {subType, subType == 1 ? 6 : 1};
        default:
            return {subType, subType == 1 ? 7 : 1};
    }
}

std::string BlockEntries(int block, const EnvTemplate& items, const PixelTexture& map,
                         const std::set<int>& cityCells) {
    std::vector<std::string> entries;
    // A copy, because blocks share the template while the type belongs to one cell.
    for (EnvPos item : items) {
        // Position (3, 9) in block 52, which starts at 5010, is 5010 + 3 + 4500 = 9513.
        const int cell = FirstCellOfBlock(block) + Vector2ToInt(item.pos_x, item.pos_y);
        item.type = WorldTypeOf(map.Pixel(cell % kMapSide, cell / kMapSide));
        const bool givesWay = (item.subType == 1 || item.subType == 2) && cityCells.contains(cell);
        if (item.type == 0 || givesWay) continue;

        const auto [second, maxLevel] = KindOf(item);
        entries.push_back(
            fmt::format("{}_{}_{}_{}", item.type, second, Random::Range(1, maxLevel + 1), cell));
    }
    return Join(entries, ",");
}

}  // namespace

EnvTemplate ParseEnvTemplate(const TextAsset& asset) {
    EnvTemplate items;
    int index = 0;
    for (int lineNumber = 1; const std::string& line : Split(asset.Text(), "\n")) {
        for (const std::string& entry : Split(line, "\t")) {
            // The index counts on across line ends: entry 0 lands at (0, 9), entry 99 at (9, 0),
            // and entry 100 gets y = -1.
            const EnvPos item{.subType = ParseInt(entry).value_or(0),
                              .pos_x = index % kBlockSide,
                              .pos_y = kBlockSide - 1 - index / kBlockSide};
            ++index;
            // Tested before the range, so blank entries past the hundredth are passed over instead
            // of raising the error.
            if (item.subType == 0) continue;
            if (item.pos_y < 0)
                throw Error("{}, line {}: entry {} lies outside the block", asset.Name(), lineNumber, index);
            items.push_back(item);
        }
        ++lineNumber;
    }
    return items;
}

std::string EnvironmentTable(const std::vector<EnvTemplate>& templates, const PixelTexture& map,
                             const std::vector<int>& openAreas, const std::set<int>& cityCells) {
    // The game's tables have two heading lines.
    std::string text = fmt::format("{0}{0}", kHeading);
    for (int block = 1; block <= kBlockCount; ++block) {
        if (std::ranges::find(openAreas, GetAreaIdByBlock(block)) == openAreas.end()) continue;
        const EnvTemplate& items =
            At(templates, Random::Range(0, static_cast<int>(templates.size())), "templates");
        text += fmt::format("{}\t{}\t\n", block, BlockEntries(block, items, map, cityCells));
    }
    return text;
}

}  // namespace tarn::PointEditor
