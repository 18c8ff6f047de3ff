#pragma once

namespace tarn {

class TypeRegistry;

void DescribeStartupTypes(TypeRegistry& types);

}  // namespace tarn
