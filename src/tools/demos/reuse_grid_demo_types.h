/*
 * Declares the reuse grid demo's registration function, forward-declaring the registry it takes.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeReuseGridDemoTypes(TypeRegistry& types);

}  // namespace tarn
