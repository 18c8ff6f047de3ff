#pragma once

namespace tarn {

class TypeRegistry;

// MyTool, the language enumerations and the language widgets.
void DescribeMyToolTypes(TypeRegistry& types);

}  // namespace tarn
