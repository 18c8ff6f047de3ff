#pragma once

#include <string>

namespace tarn {

class TypeRegistry;

// The generated half of the proxy assembly: a C# type for every described type, with its bound members, and
// the manifest that the host reads. It is compiled together with src/script_host/managed/. The same
// descriptions give the same text. The error for members that cannot be bound names each on a line of its
// own.
std::string GenerateProxySource(const TypeRegistry& types);

}  // namespace tarn
