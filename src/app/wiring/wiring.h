#pragma once

namespace tarn {

class TypeRegistry;

// Describes the types of every folder, for scene files, instantiation and the script's bindings.
void DescribeAllTypes(TypeRegistry& types);

// Provides the interfaces through which a lower folder calls a higher one. Once per run.
void WireFolders();

}  // namespace tarn
