/*
 * Declares the function through which scene types reach a TypeRegistry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeSceneTypes(TypeRegistry& types);

}  // namespace tarn
