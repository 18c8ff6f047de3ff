/*
 * Runs one Dear ImGui frame in each Overlay phase and turns its output into draws for the
 * renderer. Run clears the last results, feeds the input, calls the enabled components, and then
 * KeepTriangles copies the triangles into one mesh. CollectOverlay hands those draws out whenever
 * asked, apart from Run. Dear ImGui counts y from the top and the rest of the engine from the
 * bottom, so positions pass through Flipped on the way in and out.
 */
#include "engine/debug_gui/debug_gui_pass.h"

#include "engine/base/application.h"
#include "engine/base/frame_loop.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/debug_gui/imgui_values.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/events/ui_raycast.h"

namespace tarn {
namespace {

// Between positions from the top left and from the bottom left, either way.
Vector2 Flipped(Vector2 position) {
    // It is its own inverse: on a screen 1080 high, 100 becomes 980 and 980 becomes 100.
    return {position.x, Screen().height - position.y};
}

// The first finger stands in for the mouse.
void FeedInput(ImGuiIO& io) {
    io.DisplaySize = ToImGui(glm::max(Screen().Size(), Vector2(1)));
    // Dear ImGui insists on a positive time step, while a frame may have a length of zero.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MouseWheel = Input::Wheel().y;
    // Dear ImGui's mark for a pointer that is nowhere. It stays when there is neither a finger nor
    // a mouse.
    io.MousePos = {-FLT_MAX, -FLT_MAX};
    io.MouseDown[0] = Input::IsHeld(MouseButton::Left);
    if (!Input::Touches().empty()) {
        const Touch& finger = Input::Touches().front();
        // A finger that lifts still gives its position, so the release lands on the button beneath
        // it. A canceled one leaves the pointer nowhere, so it clicks nothing.
        if (finger.phase != TouchPhase::Canceled) io.MousePos = ToImGui(Flipped(finger.position));
        io.MouseDown[0] = !finger.IsOver();
    } else if (Input::HasMouse()) {
        io.MousePos = ToImGui(Flipped(Input::MousePosition()));
    }
}

class DebugGuiCover final : public UiCover {
    bool Covers(Vector2 screenPosition) override { return DebugGui::Covers(screenPosition); }
};

}  // namespace

void DebugGuiComponent::OnEnable() {
    Service<DebugGuiPass>().components.emplace_back(this);
}

void DebugGuiComponent::OnDisable() {
    // Empty references are swept out too, and must be tested first because the comparison
    // dereferences them.
    std::erase_if(Service<DebugGuiPass>().components,
                  [this](const auto& each) { return !each || &*each == this; });
}

bool DebugGui::Covers(Vector2 screenPosition) {
    // With no pass nothing has been drawn, so nothing is covered.
    const DebugGuiPass* pass = FindService<DebugGuiPass>();
    return pass && std::ranges::any_of(pass->covered, [&](const Rect& rect) {
               return rect.Contains(Flipped(screenPosition));
           });
}

std::optional<Vector2> DebugGui::FindButton(std::string_view label) {
    const DebugGuiPass* pass = FindService<DebugGuiPass>();
    if (!pass) return std::nullopt;
    const auto found = pass->buttonCenters.find(label);
    return found == pass->buttonCenters.end() ? std::nullopt : std::optional(Flipped(found->second));
}

DebugGuiPass::DebugGuiPass() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = io.LogFilename = nullptr;
    // Lets a draw list hold more vertices than 16-bit indices can reach; KeepTriangles adds each
    // command's VtxOffset in return.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Its atlas must be built, but all that is taken from it is plain white.
    io.Fonts->Build();
    // Every shape thus samples plain white and shows its vertex colour alone.
    io.Fonts->SetTexID(Texture::White().get());

    ImGuiStyle& style = ImGui::GetStyle();
    // Textured lines would need the real atlas, which is never handed to the renderer.
    style.AntiAliasedLinesUseTex = false;
    // Dear ImGui's own minimum would enlarge the windows that hold small buttons.
    style.WindowMinSize = {1, 1};
    style.WindowRounding = style.ChildRounding = style.FrameRounding = 6;
    style.FrameBorderSize = 1;
    style.ItemSpacing = {6, 6};
    style.ScrollbarSize = 22;

    Service<FrameLoop>().Add(FramePhase::Overlay, {this, &DebugGuiPass::Run});
    Provide<UiCover>(std::make_shared<DebugGuiCover>());
    StartDrawing();
}

DebugGuiPass::~DebugGuiPass() {
    ImGui::DestroyContext(context_);
}

DebugGuiPass& DebugGuiPass::Running() {
    DebugGuiPass* pass = FindService<DebugGuiPass>();
    if (!pass || !pass->running_) throw Error("The debug GUI can be drawn only from OnDebugGui");
    return *pass;
}

void DebugGuiPass::Run() {
    // Cleared before the early return, so that nothing of the last frame stays drawn or covered
    // once the last component is disabled.
    covered.clear();
    buttonCenters.clear();
    draws_.clear();
    if (components.empty()) return;

    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    running_ = true;
    // Iterates over a copy, since OnDebugGui may enable or disable components and so change the
    // list. The check then skips those that have gone or stopped in the meantime.
    for (const Ref<DebugGuiComponent>& component : std::vector(components)) {
        if (component && component->IsRunning()) Guarded([&] { component->OnDebugGui(); });
    }
    running_ = false;
    ImGui::Render();
    // Comes after all drawing, because it may erase blocks that LayOut handed out.
    text.EndPass();
    KeepTriangles();
}

void DebugGuiPass::KeepTriangles() {
    MeshData& data = mesh_.Edit();
    data.Clear();
    const Material* material = Material::Default("Engine/Ui").get();
    const ImDrawData& drawn = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(drawn.CmdLists, drawn.CmdListsCount)) {
        // Each list numbers its vertices from zero, so its indices are shifted by the vertices
        // already in the mesh: index 2 in a list that starts at vertex 100 becomes 102, plus the
        // command's VtxOffset.
        const int firstVertex = static_cast<int>(data.vertices.size());
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            data.vertices.emplace_back(Flipped(FromImGui(vertex.pos)), 0);
            data.uvs[0].push_back(FromImGui(vertex.uv));
            data.colors.push_back(FromImGui(vertex.col));
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.ElemCount == 0) continue;
            // Holds left, top, right and bottom. Flipping swaps the vertical edges, so w gives the
            // lower corner: on a screen 1080 high, 100 to 300 from the top becomes 780 to 980.
            const ImVec4 clip = command.ClipRect;
            // firstIndex is the index count so far, so this must come before the command's own
            // indices are added.
            draws_.push_back({.mesh = &mesh_,
                              .material = material,
                              .matrix = Matrix4(1),
                              .mainTexture = static_cast<Texture*>(command.TextureId),
                              .firstIndex = static_cast<int>(data.indices.size()),
                              .indexCount = static_cast<int>(command.ElemCount),
                              .clip = Rect::FromCorners(Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y})),
                              .sortingOrder = std::numeric_limits<int>::max()});
            for (const ImDrawIdx index :
                 std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                data.indices.push_back(firstVertex + static_cast<int>(command.VtxOffset) + index);
            }
        }
    }
}

void DebugGuiPass::CollectOverlay(DrawList& draws) {
    // The copies point at mesh_, whose content holds until the next Run refills it.
    draws.insert(draws.end(), draws_.begin(), draws_.end());
}

}  // namespace tarn
