/*
 * Declares the entry point that registers the rendering types and importers.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeRenderTypes(TypeRegistry& types);

}  // namespace tarn
