#pragma once

namespace tarn {

class TypeRegistry;

void DescribeNetTypes(TypeRegistry& types);

}  // namespace tarn
