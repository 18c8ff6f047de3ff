#include "startup/my_tool/types.h"

#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "startup/language/language_widgets.h"
#include "startup/my_tool/device.h"
#include "startup/my_tool/graphics.h"
#include "startup/my_tool/language.h"
#include "startup/my_tool/posts.h"
#include "startup/my_tool/state.h"

namespace tarn {
namespace {

using ParseUtility::ELanguage;

void DescribeEnumerations(TypeRegistry& types) {
    types.DescribeEnum<FontType>("FontType", {{"Type_1", FontType::Type_1}, {"Type_2", FontType::Type_2}});
    using enum ELanguage;
    types.DescribeEnum<ELanguage>(
        "ParseUtility.ELanguage",
        {{"CHS", CHS}, {"CHT", CHT}, {"ENU", ENU}, {"DEU", DEU}, {"FRU", FRU}, {"ITU", ITU}});
    using enum SDK::OptionType;
    types.DescribeEnum<SDK::OptionType>("SDK.OptionType", {{"StartGame", StartGame},
                                                           {"LogoEnd", LogoEnd},
                                                           {"CheckVersion_Start", CheckVersion_Start},
                                                           {"CheckVersion_End", CheckVersion_End},
                                                           {"Download_Start", Download_Start},
                                                           {"GetConfig", GetConfig},
                                                           {"Download_End", Download_End},
                                                           {"Login", Login}});
}

void DescribeMyTool(TypeRegistry& types) {
    using namespace MyTool;
    types.DescribeStatic("MyTool")
        .StaticField("languageIndex", &State().languageIndex, kBound)
        .StaticField("curTransLanuauge", &State().curTransLanuauge, kBound)
        .StaticMethod("GetLanguageStr", &GetLanguageStr, kBound)
        .StaticMethod("SetCurFont", &SetCurFont, kBound)
        .StaticMethod("VersionInfo_Res", &VersionInfo_Res, kBound)

        .StaticMethod("GetTexture", &GetTexture, kBound)
        .StaticMethod("GetSprite", &GetSprite, kBound)
        .StaticMethod("GetByteByTexture", &GetByteByTexture, kBound)
        .StaticMethod("SetPostProcessing", &SetPostProcessing, kBound)
        .StaticMethod("SetCameraRendererIndexs", &SetCameraRendererIndexs, kBound)
        .StaticMethod("SetBlurAnim", &SetBlurAnim, kBound)

        .StaticMethod("GetNetType", &GetNetType, kBound)
        .StaticMethod("GetLocalDateTime", &GetLocalDateTime, kBound)
        .StaticMethod("IsDayLight", &IsDayLight, kBound)
        .StaticMethod("CopyBuffer_Set", &CopyBuffer_Set, kBound)
        .StaticMethod("CopyBuffer_Get", &CopyBuffer_Get, kBound)

        .StaticMethod(
            "SendActionPointOption", [](int type, std::string msg) { SendActionPointOption(type, msg); },
            kBound)
        .StaticMethod("UploadToServer", &UploadToServer, kBound)
        .StaticMethod("ConsumeOwnedPurchase", &ConsumeOwnedPurchase, kBound)
        .StaticMethod("OpenReview", &OpenReview, kBound)
        .StaticMethod("SetTransMsg_YunShang", &SetTransMsg_YunShang, kBound)
        .StaticMethod("GetTransMsg_YunShang", &GetTransMsg_YunShang, kBound);
}

void DescribeWidgets(TypeRegistry& types) {
    types.Describe<LanguageText, Component>("LanguageText")
        .Field("_text", &LanguageText::_text)
        .Field("_language", &LanguageText::_language)
        .Field("_languageId", &LanguageText::_languageId)
        .Field("languageSize", &LanguageText::languageSize)
        .Method("UpdateText", &LanguageText::UpdateText, kBound)
        .Method("UpdateLanguageId", &LanguageText::UpdateLanguageId, kBound);
    types.Describe<ImageText, Component>("ImageText")
        .Field("img", &ImageText::img)
        .Field("sa", &ImageText::sa)
        .Field("_language", &ImageText::_language)
        .Field("atlas", &ImageText::atlas)
        .Field("icon", &ImageText::icon)
        .Method("UpdateText", &ImageText::UpdateText, kBound)
        .Method("InitImage", &ImageText::InitImage, kBound);
    types.Describe<FontLoader, Component>("FontLoader")
        .Field("text", &FontLoader::text)
        .Field("type", &FontLoader::type)
        .Field("_language", &FontLoader::_language)
        .Method("UpdateLanguage", &FontLoader::UpdateLanguage);
    types.Describe<LoadObjByLanguage, Component>("LoadObjByLanguage").Field("list", &LoadObjByLanguage::list);
}

}  // namespace

void DescribeMyToolTypes(TypeRegistry& types) {
    DescribeEnumerations(types);
    DescribeMyTool(types);
    DescribeWidgets(types);
}

}  // namespace tarn
