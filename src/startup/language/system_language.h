#pragma once

#include <string_view>

namespace tarn {

struct SystemLanguage {
    std::string_view name;
    std::string_view code;  // as the configuration's language list writes it
};

// From a tag such as "de", "zh-TW" or "fr_CA.UTF-8". Every language without a code of its own has "zh".
SystemLanguage SystemLanguageOf(std::string_view tag);

}  // namespace tarn
