/*
 * Lets callers pass a TypeRegistry on without needing its definition.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeWebTypes(TypeRegistry& types);

}  // namespace tarn
