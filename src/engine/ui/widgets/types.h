/*
 * Declares the one function that describes the toolkit's widget types.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeToolkitWidgetTypes(TypeRegistry& types);

}  // namespace tarn
