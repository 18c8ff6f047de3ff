#pragma once

namespace tarn {

class TypeRegistry;

// With the unzip test.
void DescribeTranslationToolTypes(TypeRegistry& types);

}  // namespace tarn
