/*
 * Declares the function that describes the control widgets to a type registry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeControlWidgetTypes(TypeRegistry& types);

}  // namespace tarn
