#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "tools/editors/translation/text_table.h"

namespace tarn {

// Merges English translations into the game's text tables, by their Chinese text, when Space is pressed.
class Test_Translation final : public Component {
public:
    using Tables = std::vector<std::shared_ptr<TextAsset>>;

    // The three steps. Every short row is found by the first two, before any table is replaced.
    void GetTrans();
    void Compare();
    // Into "A/csvs" below the application's folder.
    void Save() const;

    Tables txtList_local;    // to update
    Tables txtList_trans;    // to take English texts from
    Tables txtList_trans_1;  // whose Chinese texts are left untouched

private:
    // Of several rows with one Chinese text, the first counts.
    using RowsByChinese = std::unordered_map<std::string, TextTableRow>;
    // For each key, in the table's order, its rows with different Chinese texts.
    struct LocalTable {
        std::vector<std::vector<TextTableRow>> entries;
        std::unordered_map<std::string, size_t> entryOfKey;
    };

    void OnFrame() override;
    void ReadLocal(const TextAsset& asset);

    RowsByChinese languageDic_trans, languageDic_trans_1;
    std::map<std::string, LocalTable> languageDic_local;
};

}  // namespace tarn
