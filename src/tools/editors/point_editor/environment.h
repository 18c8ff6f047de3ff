#pragma once

#include <set>
#include <string>
#include <vector>

namespace tarn {
class PixelTexture;
class TextAsset;
}  // namespace tarn

// The scenery that is strewn over the map, block by block.
namespace tarn::PointEditor {

// One thing in a block.
struct EnvPos {
    int type = 1;              // the world type under it, once it has been placed
    int subType = 0;           // the template's number
    int pos_x = 0, pos_y = 0;  // within the block
};

using EnvTemplate = std::vector<EnvPos>;

// A template is a picture of a block: ten lines of ten tab-separated numbers, north at the top, with 0 or
// nothing for a bare cell. A number past the hundredth entry is an error that names the line.
EnvTemplate ParseEnvTemplate(const TextAsset& asset);

// A line for each block of the open square areas, filled from a template picked at random. `map` has a pixel
// per cell, whose colour is its world type: red 1, green 2, blue 3, black 4; nothing stands on any other.
std::string EnvironmentTable(const std::vector<EnvTemplate>& templates, const PixelTexture& map,
                             const std::vector<int>& openAreas, const std::set<int>& cityCells);

}  // namespace tarn::PointEditor
