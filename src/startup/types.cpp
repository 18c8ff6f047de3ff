#include "startup/types.h"

#include "engine/reflect/describe.h"
#include "startup/download/download_types.h"
#include "startup/launch/launch_types.h"
#include "startup/my_tool/types.h"

namespace tarn {

void DescribeStartupTypes(TypeRegistry& types) {
    DescribeDownloadTypes(types);
    DescribeMyToolTypes(types);
    DescribeLaunchTypes(types);
}

}  // namespace tarn
