#pragma once

#include <string>

#include "engine/base/delegate.h"

namespace tarn::MyTool {

// Chooses the player's language: the saved one, else the device's. It needs the configuration.
void GetCurLanguage();
// The device's language as a code, or the configuration's default where that code is not offered.
std::string Language_Coding();

// The suffix of a language's pictures: its own name if it has any, else the default language's.
std::string GetLanguageStr();
std::string GetLanguageStrByIndex(int language);

// A start-up text in the player's language. A missing one is logged and answers its id.
std::string GetLanguageByID(int languageID);

// All languages share one set of fonts.
std::string GetFontStr();
std::string GetFontStrByIndex(int language);
// Loads both fonts and calls back. When one fails, start-up fails (see FailStartup) and nothing is called.
void SetCurFont(Action callBack);

inline bool IsEditTemplate() {
    return false;
}

}  // namespace tarn::MyTool
