/*
 * Declares the function that adds the rich text types to a registry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeRichTextTypes(TypeRegistry& types);

}  // namespace tarn
