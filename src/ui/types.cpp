/*
 * Gathers the UI type descriptions behind one call, which passes the same registry to the relay,
 * rich text, list and control describers in turn.
 */
#include "ui/types.h"

#include "ui/controls/types.h"
#include "ui/lists/types.h"
#include "ui/relays/contact_relays.h"
#include "ui/relays/pointer_relay_types.h"
#include "ui/text/rich_text_types.h"

namespace tarn {

void DescribeWidgetTypes(TypeRegistry& types) {
    DescribeContactRelayTypes(types);
    DescribePointerRelayTypes(types);
    DescribeRichTextTypes(types);
    DescribeListTypes(types);
    DescribeControlWidgetTypes(types);
}

}  // namespace tarn
