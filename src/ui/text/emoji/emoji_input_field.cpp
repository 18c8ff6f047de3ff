// What is shown. Keys and the pointer are in emoji_input_field_editing.cpp.
#include "ui/text/emoji/emoji_input_field.h"

#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/controls/control_factory.h"
#include "ui/text/emoji/emoji_text.h"
#include "ui/text/pattern.h"

namespace tarn {
namespace {

// Runs at every refresh, so a change to the hidden label's style reaches the visible text.
void CopyStyle(const Text& from, Text& to) {
    to.SetHorizontalOverflow(from.GetHorizontalOverflow());
    to.SetVerticalOverflow(from.GetVerticalOverflow());
    to.SetColor(from.GetColor());
    to.SetFont(from.GetFont());
    to.SetFontStyle(from.GetFontStyle());
    to.SetFontSize(from.FontSize());
    to.SetAlignment(from.Alignment());
}

}  // namespace

std::string EmojiInputField::inputEmojiText() const {
    return EmojiText::ConvertToEmojiText(GetText());
}

// Brings everything visible in line with the field's text: it renews the maps, lays out the whole
// display text, picks the part to show, hands that part to the emoji text and builds the caret for
// it. Pointer handling relies on the maps, range and layouts left here.
void EmojiInputField::SetEmojiText() {
    RebuildMaps();
    EmojiText& shown = Required(m_EmojiText, "m_EmojiText");
    CopyStyle(Required(label, "label"), shown);
    TextSettings settings = shown.Settings();
    settings.verticalOverflow = VerticalOverflow::Overflow;

    // Text that is being composed is shown too, with the caret behind it.
    const std::u32string whole = TextToShow();
    // `maps_` fits the committed text alone, so a differing text needs its own maps for this
    // refresh.
    const EmojiReplacement maps = whole == CodePoints() ? maps_ : EmojiReplacement(whole);
    const int composed = static_cast<int>(Composed().size());
    const int selection = maps.ToDisplay(SelectionPosition() + composed);
    // A caret in front of the selection's moving end is not pushed by the composed text: with 3
    // characters composed, caret 1 and selection 4 become 1 and 7, while 2 and 2 become 5 and 5.
    const int caret =
        maps.ToDisplay(CaretPosition() + (CaretPosition() < SelectionPosition() ? 0 : composed));

    wholeText_.LayOut(maps.display, settings);
    drawRange_ = Caret::ScrollTo(wholeText_, drawRange_, selection, multiLine);
    // The range counts display positions and must be converted before it cuts the text with codes.
    // An end inside a placeholder counts as its end, so no code is cut in two.
    const std::u32string_view text =
        Slice(whole, {maps.ToInput(drawRange_.start), maps.ToInput(drawRange_.end)});
    shown.SetText(EncodeUtf8(text));
    // The generator is laid out at once, because the caret mesh reads it on the next line. Its
    // positions start at 0 for the shown part, hence the subtraction of the range's start.
    shown.Generator().LayOut(EmojiReplacement(text).display, settings);
    RebuildCaretMesh(caret - drawRange_.start, selection - drawRange_.start);
}

void EmojiInputField::RebuildCaretMesh(int caret, int selection) {
    const TextGenerator& shown = m_EmojiText->Generator();
    m_EmojiCaretMesh.Clear();
    if (isSelection()) {
        // The selection may run backwards, so its ends are put in order. While there is one, no
        // caret is drawn.
        Caret::AddSelection(m_EmojiCaretMesh, shown, {std::min(caret, selection), std::max(caret, selection)},
                            m_EmojiSelectionColor);
    } else if (m_EmojiCaretVisible) {
        Caret::AddCaret(m_EmojiCaretMesh, shown, caret, m_EmojiCaretWidth,
                        m_EmojiCustomCaretColor ? m_EmojiCaretColor : m_EmojiText->GetColor());
    }
}

void EmojiInputField::ApplyCaretMaterial() {
    if (m_EmojiText && m_EmojiCaretRenderer)
        m_EmojiCaretRenderer->SetMaterial(m_EmojiText->GetMaterial(), nullptr);
}

// The caret is hidden for the first half of each period.
Task EmojiInputField::Blink() {
    while (true) {
        // The group does not exist until Rebuild has made the caret, so the loop waits for it
        // frame by frame.
        if (m_EmojiCanvasGroup) {
            // At a rate of 0.85, 0.5 seconds are 0.425 periods, which hides the caret, and 1
            // second is 0.85, which shows it. A selection shares the group and must not blink.
            const double periods = (Time::UnscaledNow() - m_EmojiBlinkStartTime) * m_EmojiCaretBlinkRate;
            const bool hidden = m_EmojiCaretBlinkRate > 0 && periods - std::floor(periods) < 0.5;
            m_EmojiCanvasGroup->SetAlpha(isSelection() || !hidden);
        }
        co_await NextFrame();
    }
}

void EmojiInputField::Rebuild(RebuildStage stage) {
    InputField::Rebuild(stage);
    // The caret object is made once, at the first late stage that finds an emoji text. Later
    // changes of placement are followed in OnLateFrame.
    if (stage != RebuildStage::LatePreRender || !m_EmojiText || m_EmojiCaretRenderer) return;
    m_EmojiCaretRenderer = ControlFactory::MakeUnderlay(GetTransform(), "EmojiCaret");
    m_EmojiCanvasGroup = m_EmojiCaretRenderer->Owner().GetOrAddComponent<CanvasGroup>();
    ApplyCaretMaterial();
    CopyPlacement(m_EmojiText->GetLayoutRect(), m_EmojiCaretRenderer->GetLayoutRect());
}

void EmojiInputField::OnSelect(EventData& data) {
    if (!IsEditing() && AcceptsInput()) m_EmojiCaretVisible = true;
    InputField::OnSelect(data);
}

void EmojiInputField::OnEnable() {
    InputField::OnEnable();
    SetEmojiText();
    // The refresh above has filled `maps_`, whose length is needed here.
    drawRange_ = {0, maps_.DisplayLength()};
    ApplyCaretMaterial();
    // The rate decides here whether a blink task starts at all; lowering it to 0 later keeps the
    // task running with a steady caret.
    if (m_EmojiCaretBlinkRate > 0) {
        m_EmojiBlinkCoroutine.Stop();
        m_EmojiBlinkCoroutine = StartTask(Blink());
    } else {
        m_EmojiCaretVisible = true;
    }
}

void EmojiInputField::OnStart() {
    CopyPlacement(label->GetLayoutRect(), m_EmojiText->GetLayoutRect());
    selectionColor = caretColor = Colors::kClear;
    customCaretColor = true;
    // The label is just made transparent: it remains the source of the style and placement of the
    // emoji text.
    label->Owner().GetOrAddComponent<CanvasGroup>().SetAlpha(0);
}

void EmojiInputField::OnDisable() {
    InputField::OnDisable();
    // This also ends the loop of DragOutside at its next step.
    m_IsDragging = false;
    m_EmojiBlinkCoroutine.Stop();
    if (m_EmojiCaretRenderer) m_EmojiCaretRenderer->Clear();
}

void EmojiInputField::Update() {
    // Stores the new state while comparing it with the old one, so the rest runs only when editing
    // begins or ends.
    if (std::exchange(m_InputFieldActive, IsEditing()) == IsEditing()) return;
    m_EmojiCaretVisible = IsEditing();
    if (IsEditing()) {
        m_EmojiBlinkStartTime = Time::UnscaledNow();
        ApplyCaretMaterial();
    } else if (m_EmojiCaretRenderer) {
        m_EmojiCaretRenderer->Clear();
    }
}

void EmojiInputField::OnLateFrame() {
    InputField::OnLateFrame();
    // This must come before the mesh is handed over, since it rebuilds it.
    SetEmojiText();
    if (!m_EmojiCaretRenderer) return;
    CopyPlacement(m_EmojiText->GetLayoutRect(), m_EmojiCaretRenderer->GetLayoutRect());
    m_EmojiCaretRenderer->SetMesh(m_EmojiCaretVisible ? m_EmojiCaretMesh : MeshBuilder());
}

}  // namespace tarn
