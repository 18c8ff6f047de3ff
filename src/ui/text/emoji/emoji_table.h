#pragma once

#include <functional>
#include <map>
#include <string>

namespace tarn {

struct StringTable;

// An emoji's rectangle in the atlas, in texture coordinates.
struct EmojiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// By code, brackets included.
using EmojiTable = std::map<std::string, EmojiRect, std::less<>>;

// The run's table. Its first reading asks the script for the rows, and none asks again: read before the
// script runs, it stays empty.
EmojiTable& GetEmojiTable();

// The columns are code, x, y, width and height. A bad row throws, and those before it stay.
void AddEmojiRows(EmojiTable& table, const StringTable& rows);

}  // namespace tarn
