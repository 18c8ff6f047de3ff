/*
 * Registers the debug GUI's style and skin for reflection, pairing each field's name with its
 * member pointer. A field added to either struct needs a line here before the registry knows of
 * it.
 */
#include "engine/debug_gui/types.h"

#include "engine/debug_gui/debug_skin.h"
#include "engine/reflect/describe.h"

namespace tarn {

void DescribeDebugGuiTypes(TypeRegistry& types) {
    types.Describe<DebugStyle>("DebugStyle")
        .Field("fontSize", &DebugStyle::fontSize)
        .Field("text", &DebugStyle::text)
        .Field("background", &DebugStyle::background);
    types.Describe<DebugSkin, DataAsset>("DebugSkin")
        .Field("window", &DebugSkin::window)
        .Field("button", &DebugSkin::button)
        .Field("textArea", &DebugSkin::textArea)
        .Field("outline", &DebugSkin::outline)
        .Field("scrollbar", &DebugSkin::scrollbar)
        .Field("scrollbarThumb", &DebugSkin::scrollbarThumb);
}

}  // namespace tarn
