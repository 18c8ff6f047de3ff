#include "startup/types.h"

#include "engine/reflect/describe.h"
#include "startup/download/download_types.h"

namespace tarn {

void DescribeStartupTypes(TypeRegistry& types) {
    DescribeDownloadTypes(types);
}

}  // namespace tarn
