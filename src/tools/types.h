/*
 * Declares the one function that registers the tools' types.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeToolTypes(TypeRegistry& types);

}  // namespace tarn
