/*
 * Draws controls immediately during OnDebugGui: Dear ImGui handles windows, clicks and scrolling,
 * while DebugText does the lettering. Controls reach the pass through DebugGuiPass::Running(),
 * which throws at any other time. Windows and free-standing buttons open through BeginAt, which
 * notes the rectangle they cover, and PlaceButton notes button centres, so that Covers and
 * FindButton can answer afterwards. Window content runs inside Guarded, so that an exception in it
 * does not skip the closing Dear ImGui calls.
 */
#include "engine/debug_gui/debug_gui.h"

#include "engine/base/log.h"
#include "engine/debug_gui/debug_gui_pass.h"
#include "engine/debug_gui/imgui_values.h"

namespace tarn::DebugGui {
namespace {

constexpr Vector2 kSmallestWindow{240, 160}, kButtonPadding{6, 10};
constexpr ImGuiWindowFlags kFixed =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;

// Moves each channel the given part of the way to white: 0.3 lightened by 0.12 gives 0.3 + 0.7 *
// 0.12 = 0.384.
Color Lightened(Color color, float amount) {
    return color + (Colors::kWhite - color) * amount;
}

// Colours that hold until the end of the scope.
class Palette {
public:
    Palette(std::initializer_list<std::pair<ImGuiCol, Color>> colors)
        : count_(static_cast<int>(colors.size())) {
        for (const auto& [slot, color] : colors) ImGui::PushStyleColor(slot, ToImGui(color));
    }
    // A copy would pop the same colours a second time and unbalance Dear ImGui's stack.
    Palette(const Palette&) = delete;
    ~Palette() { ImGui::PopStyleColor(count_); }

private:
    int count_;
};

void BeginAt(const std::string& name, const Rect& rect, ImGuiWindowFlags flags) {
    DebugGuiPass::Running().covered.push_back(rect);
    ImGui::SetNextWindowPos(ToImGui(rect.Min()));
    ImGui::SetNextWindowSize(ToImGui(rect.Size()));
    ImGui::Begin(name.c_str(), nullptr, kFixed | flags);
}

// A button at the cursor. Its identity is its place, since its label may change under the pointer.
bool PlaceButton(std::string_view label, Vector2 size, const DebugSkin& skin) {
    DebugGuiPass& pass = DebugGuiPass::Running();
    const DebugStyle& style = skin.button;
    const Vector2 corner = FromImGui(ImGui::GetCursorScreenPos());
    const Palette palette{{ImGuiCol_Button, style.background},
                          {ImGuiCol_ButtonHovered, Lightened(style.background, 0.12f)},
                          {ImGuiCol_ButtonActive, Lightened(style.background, 0.25f)},
                          {ImGuiCol_Border, skin.outline}};
    // Dear ImGui shows nothing of a label from "##" on, so this text serves only as the identity
    // and the visible label is drawn separately below.
    const bool clicked = ImGui::Button(fmt::format("##{},{}", corner.x, corner.y).c_str(), ToImGui(size));

    const DebugText::Block& block = pass.text.LayOut(label, style.fontSize);
    // Centres the label: a 60 by 20 block in a 100 by 40 button starts 20 right of and 10 below
    // the corner.
    pass.text.Draw(*ImGui::GetWindowDrawList(), block, corner + (size - block.size) / 2.0f, style.text);
    // emplace does not overwrite, so of several buttons with the same label the first one drawn in
    // the pass is the one that is found.
    pass.buttonCenters.emplace(label, corner + size / 2.0f);
    return clicked;
}

}  // namespace

void Label(const Rect& rect, std::string_view text, const DebugStyle& style) {
    DebugText& lettering = DebugGuiPass::Running().text;
    // The foreground list lies above all windows and needs none of its own, so a label adds
    // nothing to the covered rectangles.
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled(ToImGui(rect.Min()), ToImGui(rect.Max()), ToImGui(style.background));
    lettering.Draw(list, lettering.LayOut(text, style.fontSize), rect.Min(), style.text);
}

bool Button(const Rect& rect, std::string_view label, const DebugSkin& skin) {
    // Every control needs a window. This one is unseen, and leaves room for the button's outline.
    BeginAt(fmt::format("Button {},{}", rect.x, rect.y), rect, ImGuiWindowFlags_NoBackground);
    // The window is exactly as large as the button, so its own clipping would cut the outline.
    // Passing false replaces that clipping instead of intersecting with it.
    ImGui::PushClipRect(ToImGui(rect.Min() - 1.0f), ToImGui(rect.Max() + 1.0f), false);
    ImGui::SetCursorScreenPos(ToImGui(rect.Min()));
    bool clicked = false;
    Guarded([&] { clicked = PlaceButton(label, rect.Size(), skin); });
    ImGui::PopClipRect();
    ImGui::End();
    return clicked;
}

Rect Window(int id, const Rect& rect, std::string_view title, const DebugSkin& skin,
            const std::function<void()>& content) {
    // Called for its check alone, so that a misplaced call throws before any colour is pushed.
    DebugGuiPass::Running();
    // Grows to the right and downwards, keeping the top left corner: 100 by 200 becomes 240 by
    // 200.
    const Rect taken = Rect::FromCorners(rect.Min(), rect.Min() + glm::max(rect.Size(), kSmallestWindow));
    const Palette palette{{ImGuiCol_WindowBg, skin.window.background}, {ImGuiCol_Border, skin.outline}};
    BeginAt(fmt::format("Window {}", id), taken, 0);
    Guarded([&] {
        Paragraph(title, skin.window.fontSize, skin.window.text);
        content();
    });
    ImGui::End();
    return taken;
}

std::optional<size_t> ButtonRow(std::span<const RowButton> buttons, const DebugSkin& skin) {
    DebugText& lettering = DebugGuiPass::Running().text;
    const float gap = ImGui::GetStyle().ItemSpacing.x, width = ImGui::GetContentRegionAvail().x;

    std::vector<Vector2> sizes;
    // Each button takes its width plus a gap, but the last needs no gap, so one is added up front.
    float spare = width + gap;
    for (const RowButton& button : buttons) {
        const Vector2 wanted =
            lettering.LayOut(button.label, skin.button.fontSize).size + 2.0f * kButtonPadding;
        spare -= sizes.emplace_back(glm::min(glm::ceil(wanted), button.maxSize)).x + gap;
    }

    std::optional<size_t> clicked;
    float used = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Spare width is split evenly. With a width of 300, a gap of 6 and two buttons of 100,
        // spare is 306 - 106 - 106 = 94, so each grows by 47 and the row fills 147 + 6 + 147 =
        // 300. What a button cannot take because of its maxSize stays unused.
        const float share = std::floor(std::max(spare, 0.0f) / buttons.size());
        const Vector2 size = glm::min(sizes[i] + Vector2(share, 0), buttons[i].maxSize);
        // Without SameLine Dear ImGui starts a new row, so resetting used is enough to wrap. Three
        // buttons of 100 in a width of 250 put the third in a second row.
        if (used + size.x > width) used = 0;
        if (used > 0) ImGui::SameLine();
        used += size.x + gap;
        if (PlaceButton(buttons[i].label, size, skin)) clicked = i;
    }
    return clicked;
}

void ScrollArea(const DebugSkin& skin, const std::function<void()>& content) {
    DebugGuiPass::Running();
    const Palette palette{{ImGuiCol_ChildBg, skin.textArea.background},
                          {ImGuiCol_ScrollbarBg, skin.scrollbar},
                          {ImGuiCol_ScrollbarGrab, skin.scrollbarThumb},
                          {ImGuiCol_ScrollbarGrabHovered, Lightened(skin.scrollbarThumb, 0.2f)},
                          {ImGuiCol_ScrollbarGrabActive, Lightened(skin.scrollbarThumb, 0.4f)}};
    // A scrollbar that is always there keeps the width steady, so paragraphs do not wrap anew once
    // the content grows too long.
    constexpr ImGuiWindowFlags kFlags =
        ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding;
    if (ImGui::BeginChild("Scroll", {0, 0}, false, kFlags)) Guarded(content);
    // EndChild must follow BeginChild even when that returned false.
    ImGui::EndChild();
}

void Paragraph(std::string_view text, int fontSize, Color color) {
    DebugText& lettering = DebugGuiPass::Running().text;
    const DebugText::Block& block = lettering.LayOut(text, fontSize, ImGui::GetContentRegionAvail().x);
    lettering.Draw(*ImGui::GetWindowDrawList(), block, FromImGui(ImGui::GetCursorScreenPos()), color);
    // Draw bypasses Dear ImGui's layout, so this reserves the space, moving the cursor on and
    // letting a scroll area measure its content.
    ImGui::Dummy(ToImGui(block.size));
}

}  // namespace tarn::DebugGui
