/*
 * Declares the registration of the list types, including the scroller's.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeListTypes(TypeRegistry& types);

}  // namespace tarn
