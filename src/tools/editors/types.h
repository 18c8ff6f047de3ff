#pragma once

namespace tarn {

class TypeRegistry;

void DescribeEditorTypes(TypeRegistry& types);

// Its pieces, each in the types.cpp of a sub-folder.
void DescribePointEditorTypes(TypeRegistry& types);
void DescribeSceneSwitcherTypes(TypeRegistry& types);
void DescribeTranslationToolTypes(TypeRegistry& types);

}  // namespace tarn
