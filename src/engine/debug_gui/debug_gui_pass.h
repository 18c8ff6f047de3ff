#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/debug_gui/debug_text.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

struct ImGuiContext;

namespace tarn {

class DebugGuiComponent;

// Runs Dear ImGui in the Overlay phase: feeds it the input, lets the components draw, and keeps the triangles
// for whenever a picture is wanted. It needs no graphics device until then.
class DebugGuiPass final : DrawSource {
public:
    DebugGuiPass();
    ~DebugGuiPass();

    // An error outside OnDebugGui.
    static DebugGuiPass& Running();

    std::vector<Ref<DebugGuiComponent>> components;
    DebugText text;
    // What the pass has put on the screen, from its top left.
    std::vector<Rect> covered;
    std::map<std::string, Vector2, std::less<>> buttonCenters;

private:
    void Run();
    void KeepTriangles();
    void CollectOverlay(DrawList& draws) override;

    ImGuiContext* context_;
    Mesh mesh_;
    DrawList draws_;
    bool running_ = false;
};

}  // namespace tarn
