/*
 * Holds the font sizes and colours that the debug GUI draws with, with greys as defaults.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/base/color.h"

namespace tarn {

struct DebugStyle {
    int fontSize = 20;
    Color text = Colors::kWhite;
    Color background = Colors::kClear;
};

// The look of the debug GUI's windows and controls.
class DebugSkin final : public DataAsset {
public:
    // Only the background is set, so the font size stays 20 and the text white.
    DebugStyle window{.background = {0.1f, 0.1f, 0.1f}};
    DebugStyle button{.background = {0.3f, 0.3f, 0.3f}};
    DebugStyle textArea{.background = {0.35f, 0.35f, 0.35f}};
    Color outline = Colors::kGrey;
    Color scrollbar{0.2f, 0.2f, 0.2f}, scrollbarThumb{0.6f, 0.6f, 0.6f};
};

}  // namespace tarn
