#pragma once

namespace tarn {

class TypeRegistry;

void DescribeInputTypes(TypeRegistry& types);
// Called by the one above.
void DescribeGestureTypes(TypeRegistry& types);

}  // namespace tarn
