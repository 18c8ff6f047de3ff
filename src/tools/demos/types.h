#pragma once

namespace tarn {

class TypeRegistry;

void DescribeDemoTypes(TypeRegistry& types);

// Its pieces, each in the types.cpp of a sub-folder.
void DescribeAssetDemoTypes(TypeRegistry& types);
void DescribeCallOverheadTypes(TypeRegistry& types);
void DescribeCameraDemoTypes(TypeRegistry& types);
void DescribeModelDemoTypes(TypeRegistry& types);
void DescribeMovementDemoTypes(TypeRegistry& types);
void DescribeWidgetDemoTypes(TypeRegistry& types);
void DescribeWorldMapDemoTypes(TypeRegistry& types);

}  // namespace tarn
