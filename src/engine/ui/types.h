/*
 * Declares the one call that describes all the toolkit's types.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeUiToolkitTypes(TypeRegistry& types);

}  // namespace tarn
