#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "startup/language/languages.h"

namespace tarn {

// Checks the game's text tables against the translators' workbooks when Space is pressed. Every file lies
// below the application's folder.
class ExcelTool final : public Component {
public:
    // Reads "Excel/*.xlsx", and checks two tables into "1.txt" and "2.txt".
    void GetData();
    // Logs and lists the table's texts that the workbooks lack or translate otherwise.
    void Detect(const std::string& filePath, const std::string& saveFilePath);

    // By language, the translation of each Chinese text. The first one found stays.
    std::map<ParseUtility::ELanguage, std::map<std::string, std::string>> dic_all;

private:
    void OnFrame() override;
    void ReadLanguageWorkbook(ParseUtility::ELanguage language);
    void ReadTotalWorkbook();
};

}  // namespace tarn
