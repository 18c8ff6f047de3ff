/*
 * Declares the one call that registers the drawing components by name.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeDrawingTypes(TypeRegistry& types);

}  // namespace tarn
