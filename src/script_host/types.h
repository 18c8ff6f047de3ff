/*
 * Declares the call that describes the script host's types to a registry.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeScriptHostTypes(TypeRegistry& types);

}  // namespace tarn
