/*
 * Cuts a locale tag into lower-case subtags, looks the first up in a fixed table and tells the two
 * kinds of Chinese apart by the second.
 */
#include "startup/language/system_language.h"

#include "engine/base/strings.h"

namespace tarn {

SystemLanguage SystemLanguageOf(std::string_view tag) {
    static constexpr SystemLanguage kKnown[] = {
        {"English", "en"}, {"French", "fr"},  {"German", "de"},  {"Italian", "it"}, {"Japanese", "ja"},
        {"Korean", "ko"},  {"Russian", "ru"}, {"Spanish", "es"}, {"Thai", "th"},    {"Vietnamese", "vi"},
    };
    // "fr_CA.UTF-8" becomes "fr_ca" here, and then "fr" and "ca".
    const std::string lowered = ToLower(tag.substr(0, tag.find_first_of(".@")));
    const std::vector<std::string> subtags = Split(ReplaceAll(lowered, "_", "-"), "-");
    for (const SystemLanguage& language : kKnown) {
        if (subtags[0] == language.code) return language;
    }
    // "pt-BR" gives the name "Unknown" with the code "zh".
    if (subtags[0] != "zh") return {"Unknown", "zh"};

    // The script comes before the region, so "zh-Hans-HK" is simplified.
    const std::string kind = subtags.size() > 1 ? subtags[1] : "";
    // A bare "zh" and "zh-CN" both fall through to simplified.
    if (kind == "hant" || kind == "tw" || kind == "hk" || kind == "mo") return {"ChineseTraditional", "zhtw"};
    return {"ChineseSimplified", "zh"};
}

}  // namespace tarn
