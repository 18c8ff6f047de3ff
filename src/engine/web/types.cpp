/*
 * Describes no types: the registry is left as it is.
 */
#include "engine/web/types.h"

#include "engine/reflect/describe.h"

namespace tarn {

void DescribeWebTypes(TypeRegistry&) {}

}  // namespace tarn
