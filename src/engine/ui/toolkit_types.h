/*
 * Declares one describing function for each group of toolkit types; DescribeUiToolkitTypes calls
 * them.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeCanvasTypes(TypeRegistry& types);
void DescribeUiEventTypes(TypeRegistry& types);
void DescribeGraphicTypes(TypeRegistry& types);
void DescribeTextTypes(TypeRegistry& types);
void DescribeControlTypes(TypeRegistry& types);

}  // namespace tarn
