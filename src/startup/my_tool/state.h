#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "startup/hot_update/res_paths.h"
#include "startup/language/languages.h"

namespace tarn {
class Font;
class Tween;
struct ConfigInfo;
}  // namespace tarn

// MyTool is what start-up, the language widgets and the script share. The headers of this folder each hold
// one of its concerns. Main thread only.
namespace tarn::MyTool {

struct Fields {
    std::shared_ptr<ConfigInfo> curConfigInfo;  // null until it has been read
    std::string version_res = "1";
    std::string userId;

    int languageIndex = static_cast<int>(ParseUtility::ELanguage::ENU);
    int defaultLanguage = 0;
    // The languages that have pictures and objects of their own.
    std::vector<ParseUtility::ELanguage> curTransLanuauge = {ParseUtility::ELanguage::CHS};
    std::optional<std::map<int, std::vector<std::string>>> languageDic;  // the start-up texts, once loaded
    std::map<FontType, std::shared_ptr<Font>> curFontDic;

    ResPathTable resPathDic;
    Ref<Tween> tw_blur;
};

Fields& State();

// Of the hot update's bridge row: empty and "self" until that is known.
std::string url_online();
std::string plat();

std::string VersionInfo_Res();

}  // namespace tarn::MyTool
