/*
 * Enters the rich text types in the type registry, giving the names, fields and methods by which
 * code that knows them only by name can reach them. An entry pairs a written-out string with a
 * member pointer or accessor, so renaming a C++ member leaves its registered name as it was. The
 * entries differ in their flags, and those that pass none take the registry's defaults.
 */
#include "ui/text/rich_text_types.h"

#include "engine/reflect/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/text/agreement_hyperlink.h"
#include "ui/text/effects/gradient_text.h"
#include "ui/text/effects/text_2d_outline.h"
#include "ui/text/effects/ui_gradient.h"
#include "ui/text/emoji/emoji_input_field.h"
#include "ui/text/emoji/emoji_text.h"
#include "ui/text/pictures/hyper_link_image_text.h"
#include "ui/text/pictures/link_image_text.h"
#include "ui/text/raw_image_text.h"

namespace tarn {

void DescribeRichTextTypes(TypeRegistry& types) {
    // The listener methods are described once, on the base. The click events below add no members
    // and reach these through the base they name.
    types.Describe<TextClickEvent>("TextClickEvent")
        .Field("listeners", &TextClickEvent::listeners)
        .Method("AddListener", &TextClickEvent::AddListener, kBound)
        .Method("RemoveListener", &TextClickEvent::RemoveListener, kBound)
        .Method("RemoveAllListeners", &TextClickEvent::RemoveAllListeners, kBound)
        .Method("SetListener", &TextClickEvent::SetListener, kBound);
    types.Describe<EmojiHrefClickEvent, TextClickEvent>("EmojiHrefClickEvent");
    // Two classes have a nested HrefClickEvent, so the outer class is part of the registered name
    // and keeps them apart.
    types.Describe<HyperLinkImageText::HrefClickEvent, TextClickEvent>("HyperLinkImageText.HrefClickEvent");
    types.Describe<HyperLinkImageText::ImageClickEvent, TextClickEvent>("HyperLinkImageText.ImageClickEvent");
    types.Describe<LinkImageText::HrefClickEvent, TextClickEvent>("LinkImageText.HrefClickEvent");

    // ConvertToEmojiText is static and needs no label, while StripLength measures with the
    // settings of the label it is called on.
    types.Describe<EmojiText, Text>("EmojiText")
        .Field("onLinkClick", &EmojiText::onLinkClick, kStored | kBound)
        .Method("StripLength", &EmojiText::StripLength, kBound)
        .StaticMethod("ConvertToEmojiText", &EmojiText::ConvertToEmojiText, kBound);

    types.Describe<EmojiInputField, InputField>("EmojiInputField")
        .Field("m_EmojiText", &EmojiInputField::m_EmojiText)
        .Field("m_EmojiCustomCaretColor", &EmojiInputField::m_EmojiCustomCaretColor)
        .Field("m_EmojiCaretColor", &EmojiInputField::m_EmojiCaretColor)
        .Field("m_EmojiCaretBlinkRate", &EmojiInputField::m_EmojiCaretBlinkRate)
        .Field("m_EmojiCaretWidth", &EmojiInputField::m_EmojiCaretWidth)
        .Field("m_EmojiSelectionColor", &EmojiInputField::m_EmojiSelectionColor)
        .Method("AppendEmoji", &EmojiInputField::AppendEmoji)
        .Method("OnReselect", &EmojiInputField::OnReselect);

    // Text is named as the base although the class derives from PictureText, which has no entry
    // here. The same holds for LinkImageText.
    types.Describe<HyperLinkImageText, Text>("HyperLinkImageText")
        .Field("onHrefClick", &HyperLinkImageText::onHrefClick)
        .Field("onImageClick", &HyperLinkImageText::onImageClick);
    // The loader belongs to the run and not to a label, hence a static property. The getter
    // returns it by value, so changing what was read does not replace the loader; assigning the
    // property does, through the reference that funLoadSprite returns.
    types.Describe<LinkImageText, Text>("LinkImageText")
        .Field("onLinkClick", &LinkImageText::onLinkClick, kStored | kBound)
        .StaticProperty(
            "funLoadSprite", [] { return LinkImageText::funLoadSprite(); },
            [](ActionOf<std::string, Ref<Image>> load) { LinkImageText::funLoadSprite() = load; }, kBound);

    // The colours are properties and not fields, because the members hold another type: reading
    // converts with ToColor, and writing goes through the setters.
    types.Describe<GradientText, MeshEffect>("GradientText")
        .Property(
            "topColor", [](GradientText& g) { return g.topColor.ToColor(); }, &GradientText::SetTopColor,
            kStored | kBound)
        .Property(
            "bottomColor", [](GradientText& g) { return g.bottomColor.ToColor(); },
            &GradientText::SetBottomColor, kStored | kBound);

    // The enum's names are listed by hand, so a new enumerator has no name here until it is added
    // to this list.
    types.DescribeEnum<UIGradient::Type>("UIGradient.Type", {{"Vertical", UIGradient::Type::Vertical},
                                                             {"Horizontal", UIGradient::Type::Horizontal}});
    types.Describe<UIGradient, MeshEffect>("UIGradient")
        .Field("GradientType", &UIGradient::GradientType)
        .Field("Offset", &UIGradient::Offset)
        .Field("gradient", &UIGradient::gradient);

    // Described as plain fields, so a write through the registry goes to the member without
    // passing a setter.
    types.Describe<Text2DOutline, MeshEffect>("Text2DOutline")
        .Field("bUseTextGradient", &Text2DOutline::bUseTextGradient)
        .Field("textGradient", &Text2DOutline::textGradient)
        .Field("outlineColor", &Text2DOutline::outlineColor)
        .Field("outlineWidth", &Text2DOutline::outlineWidth)
        .Field("bUseShadow", &Text2DOutline::bUseShadow)
        .Field("bShadowAlphaStand", &Text2DOutline::bShadowAlphaStand)
        .Field("bUseShadowGradient", &Text2DOutline::bUseShadowGradient)
        .Field("shadowGradient", &Text2DOutline::shadowGradient)
        .Field("shadowOutlineColor", &Text2DOutline::shadowOutlineColor)
        .Field("shadowOutlineOffset", &Text2DOutline::shadowOutlineOffset)
        .Field("shadowOutlineWidth", &Text2DOutline::shadowOutlineWidth);

    // img may stay unset, since UpdateText then takes the RawImage of its own object. After a
    // change of textureName, UpdateText has to be called to show the new picture.
    types.Describe<RawImageText, Component>("RawImageText")
        .Field("img", &RawImageText::img)
        .Field("textureName", &RawImageText::textureName)
        .Method("UpdateText", &RawImageText::UpdateText, kBound);
    types.Describe<AgreementHyperlink, Component>("AgreementHyperlink")
        .Field("btnList", &AgreementHyperlink::btnList)
        .Field("color", &AgreementHyperlink::color);
}

}  // namespace tarn
