/*
 * Declares the function that registers the point editor's component type.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribePointEditorTypes(TypeRegistry& types);

}  // namespace tarn
