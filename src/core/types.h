#pragma once

namespace tarn {

class TypeRegistry;

void DescribeCoreTypes(TypeRegistry& types);

}  // namespace tarn
