/*
 * Keeps one shared emoji table and fills it from the script's configuration when it is first asked
 * for. A row holds the code in column 0 and the four numbers of its rectangle in columns 1 to 4.
 */
#include "ui/text/emoji/emoji_table.h"

#include "core/registry/game_main.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "script_host/script_main.h"

namespace tarn {
namespace {

struct KeptEmojiTable {
    EmojiTable table;
    bool asked = false;
};

}  // namespace

EmojiTable& GetEmojiTable() {
    KeptEmojiTable& kept = Service<KeptEmojiTable>();
    // Marked before loading, so the script is asked once; without a script or rows, later calls
    // get the empty table.
    if (std::exchange(kept.asked, true)) return kept.table;
    if (auto* script = FindTFWComponent<ScriptMain>()) {
        if (const std::optional<StringTable> rows = script->OnGetEmojiConfig())
            AddEmojiRows(kept.table, *rows);
    }
    return kept.table;
}

void AddEmojiRows(EmojiTable& table, const StringTable& rows) {
    for (int row = 0; row < rows.rows; ++row) {
        const auto number = [&](int column) {
            const std::optional<float> value = ParseFloat(rows.At(row, column));
            if (!value) throw Error("Emoji row {}: \"{}\" is not a number", row, rows.At(row, column));
            return *value;
        };
        const EmojiRect rect{number(1), number(2), number(3), number(4)};
        // emplace keeps the existing entry, so a repeated code is reported and does not replace
        // the first.
        if (!table.emplace(rows.At(row, 0), rect).second) {
            throw Error("Emoji row {}: the code {} is there already", row, rows.At(row, 0));
        }
    }
}

}  // namespace tarn
