#pragma once

#include <array>
#include <string_view>

namespace tarn {

// The two font slots.
enum class FontType { Type_1, Type_2 };

namespace ParseUtility {

// The player's languages, in the column order of every language table.
enum class ELanguage { CHS, CHT, ENU, DEU, FRU, ITU };
// The same, by the codes of the start-up configuration.
enum class ELanguageSytem { zh, zhtw, en, de, fr, it };

inline constexpr int kLanguageCount = 6;
// Also the suffixes of per-language sprites and the names of per-language objects.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {"CHS", "CHT", "ENU",
                                                                                "DEU", "FRU", "ITU"};
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {"zh", "zhtw", "en",
                                                                                "de", "fr",   "it"};

}  // namespace ParseUtility
}  // namespace tarn
