#pragma once

namespace tarn {

class TypeRegistry;

void DescribeCoreTypes(TypeRegistry& types);

// Its parts, each in a file of its own.
void DescribeCoreLoaderTypes(TypeRegistry& types);
void DescribeCoreScreenTypes(TypeRegistry& types);

}  // namespace tarn
