#pragma once

namespace tarn {

class TypeRegistry;

// The launch, the version check and the hot update.
void DescribeLaunchTypes(TypeRegistry& types);

}  // namespace tarn
