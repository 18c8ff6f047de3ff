#include "world/types.h"

#include "world/ocean/types.h"

namespace tarn {

void DescribeWorldTypes(TypeRegistry& types) {
    DescribeOceanTypes(types);
}

}  // namespace tarn
