/*
 * Declares the host's type registration; a forward declaration suffices for the reference.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeHostTypes(TypeRegistry& types);

}  // namespace tarn
