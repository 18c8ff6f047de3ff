#pragma once

namespace tarn {

class TypeRegistry;

// What the script needs to sort lists, code messages and run tasks.
void DescribeAdaptorTypes(TypeRegistry& types);

}  // namespace tarn
