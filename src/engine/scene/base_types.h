#pragma once

namespace tarn {

class TypeRegistry;

// The types of engine/base, which lies below the descriptions.
void DescribeBaseTypes(TypeRegistry& types);

}  // namespace tarn
