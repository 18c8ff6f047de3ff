#pragma once

#include <map>
#include <string>

#include "startup/language/languages.h"

// The developer language table, with which screens are previewed outside play. Only the development layout
// has its file; without it every look-up misses. Main thread only.
namespace tarn::ParseUtility {

// Texts by language and then by id.
using TextsByLanguage = std::map<int, std::map<int, std::string>>;

// What stands in a table for a text that has not been translated.
inline constexpr std::string_view kNoText = "----";

std::string fileName();

// Loaded at its first use.
TextsByLanguage& KeyValues();
void SetKeyValues(TextsByLanguage table);
// Loads the table anew.
void Init();
void Release();

// With `useDefault` in the player's language. An id without a text is logged and answers itself.
std::string GetTextById(int id, bool useDefault, int language);
bool IsHaveKeyId(int keyId);

}  // namespace tarn::ParseUtility
