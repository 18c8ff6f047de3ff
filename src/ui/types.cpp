#include "ui/types.h"

#include "ui/relays/contact_relays.h"

namespace tarn {

void DescribeWidgetTypes(TypeRegistry& types) {
    DescribeContactRelayTypes(types);
}

}  // namespace tarn
