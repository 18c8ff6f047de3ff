/*
 * Registers the control classes, their enums and their value types with the type registry under
 * string names. A derived type names its base, so inherited members are not listed again. A Field
 * is a plain member pointer, while a Property goes through a getter and setter, which lets the
 * class clamp, filter or react to what is written. The strings are paired with the members by
 * hand, so renaming a member in C++ does not rename it here.
 */
#include "engine/reflect/describe.h"
#include "engine/ui/controls/aspect_fitter.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/toolkit_types.h"

namespace tarn {

void DescribeControlTypes(TypeRegistry& types) {
    // Described before Selectable, whose tints field has this type.
    types.Describe<StateTints>("StateTints")
        .Field("normal", &StateTints::normal)
        .Field("hovered", &StateTints::hovered)
        .Field("pressed", &StateTints::pressed)
        .Field("disabled", &StateTints::disabled);
    // A write to interactable runs SetInteractable, whereas tinted and tints are members set in
    // place.
    types.Describe<Selectable, Component>("Selectable")
        .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable, kStored | kBound)
        .Field("tinted", &Selectable::tinted, kStored | kBound)
        .Field("tints", &Selectable::tints)
        .Method("Select", &Selectable::Select, kBound);

    types.Describe<Button, Selectable>("Button").Field("onClick", &Button::onClick, kStored | kBound);

    // activeToggle is given no setter, so it can only be read by this name.
    types.Describe<ToggleGroup, Component>("ToggleGroup")
        .Field("allowsNone", &ToggleGroup::allowsNone, kStored | kBound)
        .Property("activeToggle", &ToggleGroup::ActiveToggle, kBound)
        .Method("SwitchAllOff", &ToggleGroup::SwitchAllOff, kBound);
    types.Describe<Toggle, Selectable>("Toggle")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetOn, kStored | kBound)
        .Property("group", &Toggle::Group, &Toggle::SetGroup, kStored | kBound)
        .Field("checkmark", &Toggle::checkmark, kStored | kBound)
        .Field("onValueChanged", &Toggle::onValueChanged, kStored | kBound)
        .Method("SetOnSilently", &Toggle::SetOnSilently, kBound);

    // Each name is tied to its enumerator explicitly. Reordering the enum leaves the names alone,
    // but a new direction has no name until it is added here.
    types.DescribeEnum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                            {"RightToLeft", SliderDirection::RightToLeft},
                                                            {"BottomToTop", SliderDirection::BottomToTop},
                                                            {"TopToBottom", SliderDirection::TopToBottom}});
    // The limits apply to the value as it is set, so a file writes them first.
    types.Describe<Slider, Selectable>("Slider")
        .Field("bar", &Slider::bar, kStored | kBound)
        .Field("knob", &Slider::knob, kStored | kBound)
        .Field("direction", &Slider::direction, kStored | kBound)
        .Field("roundsValue", &Slider::roundsValue, kStored | kBound)
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue, kStored | kBound)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue, kStored | kBound)
        .Property("value", &Slider::GetValue, &Slider::SetValue, kStored | kBound)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue, kBound)
        .Field("onValueChanged", &Slider::onValueChanged, kStored | kBound)
        .Method("SetValueSilently", &Slider::SetValueSilently, kBound);

    // At ratio 2, HeightFromWidth turns a width of 300 into a height of 150, and WidthFromHeight
    // turns a height of 300 into a width of 600.
    types.DescribeEnum<AspectMode>("AspectMode", {{"None", AspectMode::None},
                                                  {"HeightFromWidth", AspectMode::HeightFromWidth},
                                                  {"WidthFromHeight", AspectMode::WidthFromHeight},
                                                  {"FitInParent", AspectMode::FitInParent},
                                                  {"CoverParent", AspectMode::CoverParent}});
    // Both setters call Fit, which does nothing until the component is running, so either may be
    // set first. A ratio of 5000 is stored as 1000.
    types.Describe<AspectFitter, Component>("AspectFitter")
        .Property("mode", &AspectFitter::Mode, &AspectFitter::SetMode, kStored | kBound)
        .Property("ratio", &AspectFitter::Ratio, &AspectFitter::SetRatio, kStored | kBound);

    // Password changes what is shown and copied, not what may be typed: it accepts the same
    // characters as Any.
    types.DescribeEnum<InputContent>("InputContent", {{"Any", InputContent::Any},
                                                      {"Integer", InputContent::Integer},
                                                      {"Decimal", InputContent::Decimal},
                                                      {"Alphanumeric", InputContent::Alphanumeric},
                                                      {"Password", InputContent::Password}});
    // content, maxLength and multiLine stand before text because SetText filters by them: with
    // Integer content, "12a" becomes "12". They are plain fields, so changing one later does not
    // filter the text already there. Writing caretPosition goes through MoveCaret, which moves
    // both ends and so drops the selection. isEditing is read only and changes through
    // BeginEditing and EndEditing.
    types.Describe<InputField, Selectable>("InputField")
        .Field("label", &InputField::label, kStored | kBound)
        .Field("placeholder", &InputField::placeholder, kStored | kBound)
        .Field("content", &InputField::content, kStored | kBound)
        .Field("maxLength", &InputField::maxLength, kStored | kBound)
        .Field("multiLine", &InputField::multiLine, kStored | kBound)
        .Field("readOnly", &InputField::readOnly, kStored | kBound)
        .Field("customCaretColor", &InputField::customCaretColor)
        .Field("caretColor", &InputField::caretColor)
        .Field("selectionColor", &InputField::selectionColor)
        .Property("text", &InputField::GetText, &InputField::SetText, kStored | kBound)
        .Property("caretPosition", &InputField::CaretPosition, &InputField::MoveCaret, kBound)
        .Property("isEditing", &InputField::IsEditing, kBound)
        .Field("onValueChanged", &InputField::onValueChanged, kStored | kBound)
        .Field("onEndEdit", &InputField::onEndEdit, kStored | kBound)
        .Method("BeginEditing", &InputField::BeginEditing, kBound)
        .Method("EndEditing", &InputField::EndEditing, kBound);
}

}  // namespace tarn
