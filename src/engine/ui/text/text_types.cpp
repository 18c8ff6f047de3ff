/*
 * Registers fonts, the text enums and the label with the type registry, and the font importer with
 * the asset importers. Property access goes through the label's ordinary getters and setters, so a
 * value written by name marks the label dirty just as a call in code does.
 */
#include "engine/assets/asset_importers.h"
#include "engine/base/services.h"
#include "engine/reflect/describe.h"
#include "engine/ui/text/text.h"
#include "engine/ui/toolkit_types.h"

namespace tarn {
namespace {

// Moves the bytes out of the file, so the caller must not expect its content afterwards.
std::shared_ptr<Asset> ImportFont(AssetFile& file) {
    return std::make_shared<Font>(std::move(file.content));
}

}  // namespace

void DescribeTextTypes(TypeRegistry& types) {
    types.Describe<Font, Asset>("Font").StaticProperty("standard", &Font::Default, kBound);
    // The three extensions share one importer, which does not look at the extension.
    for (const char* extension : {".ttf", ".otf", ".ttc"})
        Service<AssetImporters>().Add(extension, ImportFont);

    // Names are spelled out beside their values, so renaming an enumerator leaves the registered
    // name as it was, and a new enumerator needs an entry here.
    types.DescribeEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                                {"Bold", FontStyle::Bold},
                                                {"Italic", FontStyle::Italic},
                                                {"BoldItalic", FontStyle::BoldItalic}});
    // The numeric order that alignment arithmetic depends on is that of the enum's declaration,
    // not of this list.
    types.DescribeEnum<TextAlignment>("TextAlignment", {{"TopLeft", TextAlignment::TopLeft},
                                                        {"Top", TextAlignment::Top},
                                                        {"TopRight", TextAlignment::TopRight},
                                                        {"Left", TextAlignment::Left},
                                                        {"Center", TextAlignment::Center},
                                                        {"Right", TextAlignment::Right},
                                                        {"BottomLeft", TextAlignment::BottomLeft},
                                                        {"Bottom", TextAlignment::Bottom},
                                                        {"BottomRight", TextAlignment::BottomRight}});
    types.DescribeEnum<HorizontalOverflow>(
        "HorizontalOverflow",
        {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}});
    types.DescribeEnum<VerticalOverflow>("VerticalOverflow", {{"Truncate", VerticalOverflow::Truncate},
                                                              {"Overflow", VerticalOverflow::Overflow}});

    // The two preferred sizes have no setter and are not marked kStored, as they are worked out
    // from the other properties. Each read lays the text out anew. Colour has no entry here;
    // Settings() takes it from GetColor().
    types.Describe<Text, Graphic>("Text")
        .Property("text", &Text::GetText, &Text::SetText, kStored | kBound)
        .Property("font", &Text::GetFont, &Text::SetFont, kStored | kBound)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize, kStored | kBound)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle, kStored | kBound)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing, kStored | kBound)
        .Property("richText", &Text::RichText, &Text::SetRichText, kStored | kBound)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment, kStored | kBound)
        .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow,
                  kStored | kBound)
        .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow,
                  kStored | kBound)
        .Property("preferredWidth", &Text::PreferredWidth, kBound)
        .Property("preferredHeight", &Text::PreferredHeight, kBound);
}

}  // namespace tarn
