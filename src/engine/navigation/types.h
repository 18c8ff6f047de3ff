/*
 * Declares the call that enters the navigation components in a TypeRegistry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeNavigationTypes(TypeRegistry& types);

}  // namespace tarn
