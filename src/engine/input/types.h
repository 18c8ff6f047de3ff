#pragma once

namespace tarn {

class TypeRegistry;

void DescribeInputTypes(TypeRegistry& types);

}  // namespace tarn
