/*
 * Declares the registration of the scroller types without including their headers.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeScrollerTypes(TypeRegistry& types);

}  // namespace tarn
