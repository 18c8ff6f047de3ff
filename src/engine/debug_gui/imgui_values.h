#pragma once

#include <imgui.h>

#include "engine/base/color.h"
#include "engine/base/math.h"

// Private to this folder: our values as Dear ImGui's, and back.
namespace tarn {

inline ImVec2 ToImGui(Vector2 v) {
    return {v.x, v.y};
}

inline ImU32 ToImGui(Color c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

inline Vector2 FromImGui(ImVec2 v) {
    return {v.x, v.y};
}

inline Color FromImGui(ImU32 packed) {
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(packed);
    return {c.x, c.y, c.z, c.w};
}

}  // namespace tarn
