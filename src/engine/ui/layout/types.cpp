#include "engine/ui/layout/types.h"

#include "engine/reflect/describe.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/layout/stack_layout.h"

namespace tarn {

void DescribeLayoutTypes(TypeRegistry& types) {
    constexpr MemberFlags kOpen = kStored | kBound;

    types.Describe<Insets>("Insets")
        .Field("left", &Insets::left, kOpen)
        .Field("right", &Insets::right, kOpen)
        .Field("top", &Insets::top, kOpen)
        .Field("bottom", &Insets::bottom, kOpen);

    types.Describe<LayoutGroup, Component>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding, kOpen)
        .Field("childAlignment", &LayoutGroup::childAlignment, kOpen);
    types.Describe<StackLayout, LayoutGroup>("StackLayout")
        .Field("spacing", &StackLayout::spacing, kOpen)
        .Field("controlWidth", &StackLayout::controlWidth, kOpen)
        .Field("controlHeight", &StackLayout::controlHeight, kOpen)
        .Field("expandWidth", &StackLayout::expandWidth, kOpen)
        .Field("expandHeight", &StackLayout::expandHeight, kOpen);
    types.Describe<HorizontalLayout, StackLayout>("HorizontalLayout");
    types.Describe<VerticalLayout, StackLayout>("VerticalLayout");
    types.Describe<GridLayout, LayoutGroup>("GridLayout")
        .Field("cellSize", &GridLayout::cellSize, kOpen)
        .Field("spacing", &GridLayout::spacing, kOpen)
        .Field("columns", &GridLayout::columns, kOpen)
        .Field("rows", &GridLayout::rows, kOpen)
        .Field("columnsFirst", &GridLayout::columnsFirst, kOpen);

    types.Describe<LayoutElement, Component>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout, kOpen)
        .Field("minSize", &LayoutElement::minSize, kOpen)
        .Field("preferredSize", &LayoutElement::preferredSize, kOpen)
        .Field("flexibleSize", &LayoutElement::flexibleSize, kOpen);

    types.DescribeEnum<FitMode>(
        "FitMode", {{"None", FitMode::None}, {"Min", FitMode::Min}, {"Preferred", FitMode::Preferred}});
    types.Describe<SizeFitter, Component>("SizeFitter")
        .Field("width", &SizeFitter::width, kOpen)
        .Field("height", &SizeFitter::height, kOpen);
}

}  // namespace tarn
