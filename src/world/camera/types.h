/*
 * Declares the call that describes the map camera's types to a registry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeMapCameraTypes(TypeRegistry& types);

}  // namespace tarn
