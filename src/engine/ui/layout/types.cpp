/*
 * Describes the layout components to a type registry, one chain of calls for each type. Each chain
 * gives the type's name, its base and its fields, where a field pairs a text name with a member
 * pointer. A field that is added to one of these classes stays out of the description until it is
 * listed here too.
 */
#include "engine/ui/layout/types.h"

#include "engine/reflect/describe.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/layout/stack_layout.h"

namespace tarn {

void DescribeLayoutTypes(TypeRegistry& types) {
    types.Describe<Insets>("Insets")
        .Field("left", &Insets::left, kStored | kBound)
        .Field("right", &Insets::right, kStored | kBound)
        .Field("top", &Insets::top, kStored | kBound)
        .Field("bottom", &Insets::bottom, kStored | kBound);

    types.Describe<LayoutGroup, Component>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding, kStored | kBound)
        .Field("alignment", &LayoutGroup::alignment, kStored | kBound);
    // The stacking axis is not a field here, because the constructors of the two concrete layouts
    // fix it.
    types.Describe<StackLayout, LayoutGroup>("StackLayout")
        .Field("spacing", &StackLayout::spacing, kStored | kBound)
        .Field("controlWidth", &StackLayout::controlWidth, kStored | kBound)
        .Field("controlHeight", &StackLayout::controlHeight, kStored | kBound)
        .Field("expandWidth", &StackLayout::expandWidth, kStored | kBound)
        .Field("expandHeight", &StackLayout::expandHeight, kStored | kBound);
    // Neither stack adds fields of its own; theirs are those of StackLayout and LayoutGroup.
    types.Describe<HorizontalLayout, StackLayout>("HorizontalLayout");
    types.Describe<VerticalLayout, StackLayout>("VerticalLayout");
    types.Describe<GridLayout, LayoutGroup>("GridLayout")
        .Field("cellSize", &GridLayout::cellSize, kStored | kBound)
        .Field("spacing", &GridLayout::spacing, kStored | kBound)
        .Field("columns", &GridLayout::columns, kStored | kBound)
        .Field("rows", &GridLayout::rows, kStored | kBound)
        .Field("columnsFirst", &GridLayout::columnsFirst, kStored | kBound);

    types.Describe<LayoutElement, Component>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout, kStored | kBound)
        .Field("minSize", &LayoutElement::minSize, kStored | kBound)
        .Field("preferredSize", &LayoutElement::preferredSize, kStored | kBound)
        .Field("flexibleSize", &LayoutElement::flexibleSize, kStored | kBound);

    // Pairs each mode with a name of its own, so a new mode needs an entry here as well.
    types.DescribeEnum<FitMode>(
        "FitMode", {{"None", FitMode::None}, {"Min", FitMode::Min}, {"Preferred", FitMode::Preferred}});
    // The base named is Component, although the class derives from LayoutPart, which has no
    // description here.
    types.Describe<SizeFitter, Component>("SizeFitter")
        .Field("width", &SizeFitter::width, kStored | kBound)
        .Field("height", &SizeFitter::height, kStored | kBound);
}

}  // namespace tarn
