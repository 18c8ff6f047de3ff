/*
 * Declares the single call that describes the UI's types to a registry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeWidgetTypes(TypeRegistry& types);

}  // namespace tarn
