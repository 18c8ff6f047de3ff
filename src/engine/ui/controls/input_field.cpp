// Focus, the pointer and what is shown. The editing itself is in input_field_editing.cpp.
#include "engine/ui/controls/input_field.h"

#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/input/text_entry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/control_factory.h"
#include "engine/ui/events/ui_dispatcher.h"
#include "engine/ui/text/text.h"

namespace tarn {
namespace {

// The caret shows in the first half of each period, 0.55 seconds on and 0.55 off.
constexpr double kBlinkSeconds = 1.1;
constexpr float kCaretWidth = 1.5f;

void SetTyping(bool typing) {
    if (auto* device = Provided<TextEntryDevice>()) device->SetTyping(typing);
    // Not every input method reports that what it was composing has been dropped.
    if (!typing && !Input::Composition().empty()) Input::Post(TextComposed{});
}

// The field that keys go to. A subclass may go on editing without being the selected object.
Ref<InputField> FieldWithKeyboard() {
    const Ref<SceneObject> selected = UiEvents().Selected();
    const Ref<InputField> field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->IsEditing() ? field : nullptr;
}

}  // namespace

// May be called again during an edit, as by a click on a field that is already selected. Only the
// first call keeps the text that Escape brings back; a later one would replace it with the
// half-edited text.
void InputField::BeginEditing() {
    if (!AcceptsInput()) return;
    SetTyping(!readOnly);
    if (!std::exchange(editing_, true)) {
        textBeforeEdit_ = text_;
        blinkStart_ = Time::UnscaledNow();
    }
    Select();
}

// The flag is cleared first: a nested call then returns, FieldWithKeyboard no longer counts this
// field, and UpdateLabel scrolls back to the start. Typing stays on if another field has the
// keyboard by now. Listeners come last, when caret and label are settled.
void InputField::EndEditing() {
    if (!std::exchange(editing_, false)) return;
    if (!FieldWithKeyboard()) SetTyping(false);
    caret_ = selection_;
    if (caretRenderer_) caretRenderer_->Clear();
    UpdateLabel();
    onEndEdit(GetText());
}

void InputField::OnSelect(EventData&) {
    BeginEditing();
}

void InputField::OnDeselect(EventData&) {
    EndEditing();
}

void InputField::OnSubmit(EventData&) {
    BeginEditing();
}

void InputField::OnUpdateSelected(EventData& data) {
    if (!editing_) return;
    data.used = true;
    // The flag is tested before each pop, so keystrokes after the one that ends the edit stay in
    // the queue.
    for (Keystroke keystroke; editing_ && Input::PopKeystroke(keystroke);) {
        if (HandleKeystroke(keystroke) == KeyResult::Finish) EndEditing();
    }
}

void InputField::OnPointerDown(PointerData& data) {
    if (data.button != MouseButton::Left || !AcceptsInput()) return;
    Selectable::OnPointerDown(data);
    BeginEditing();
    SelectUpTo(data);
    // With Shift held caret_ stays put, and the click extends the selection from there.
    if (!Input::IsHeld(Key::Shift)) caret_ = selection_;
}

void InputField::OnDrag(PointerData& data) {
    if (data.button == MouseButton::Left && editing_) SelectUpTo(data);
}

void InputField::SelectUpTo(const PointerData& data) {
    if (!label) return;
    const std::optional<Vector2> point =
        ScreenToLocal(label->GetLayoutRect(), data.position, data.pressCamera);
    if (!point) return;
    // Edits of this frame may not have reached the label yet, and the hit test must read the
    // present layout.
    UpdateLabel();
    // The label's generator counts from the first shown character: 3 in a view that starts at 10
    // is position 13.
    int position = shown_.start + Caret::PositionAt(label->Generator(), *point, multiLine);
    // Dragging past an edge scrolls.
    const Rect& rect = label->GetLayoutRect().GetRect();
    if (data.dragging && (multiLine ? point->y > rect.Max().y : point->x < rect.x))
        position = shown_.start - 1;
    if (data.dragging && (multiLine ? point->y < rect.y : point->x > rect.Max().x)) position = shown_.end + 1;
    // The setter clamps, so a drag past the very first character asks for -1 and gets 0.
    SetSelectionPosition(position);
}

std::u32string InputField::Composed() const {
    return FieldWithKeyboard() == this ? DecodeUtf8(Input::Composition()) : U"";
}

// With "abc", the selection position at 1 and "xy" being composed, this gives "axybc". The mask
// has one asterisk per code point, so positions stay the same in a password.
std::u32string InputField::TextToShow() const {
    std::u32string text = text_;
    text.insert(selection_, Composed());
    if (content == InputContent::Password) text.assign(text.size(), '*');
    return text;
}

void InputField::UpdatePlaceholder() {
    if (placeholder) placeholder->SetEnabled(text_.empty() && Composed().empty());
}

void InputField::UpdateLabel() {
    if (!IsRunning()) return;
    UpdatePlaceholder();
    if (!label) return;
    label->SetRichText(false);
    label->SetHorizontalOverflow(multiLine ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow);

    std::u32string text = TextToShow();
    TextSettings settings = label->Settings();
    settings.verticalOverflow = VerticalOverflow::Overflow;
    // The whole text is laid out to find the part that keeps the moving end of the selection in
    // view, counted after any composed characters. The label gets that part alone.
    whole_.LayOut({text}, settings);
    shown_ = Caret::ScrollTo(whole_, shown_, editing_ ? selection_ + std::ssize(Composed()) : 0, multiLine);
    text = text.substr(shown_.start, shown_.Length());
    label->SetText(EncodeUtf8(text));
    // Laid out at once, because SelectUpTo and DrawCaret read this generator straight after.
    label->Generator().LayOut({text}, settings);
}

void InputField::DrawCaret() {
    if (!label) return;
    if (!caretRenderer_)
        caretRenderer_ = ControlFactory::MakeUnderlay(*label->GetTransform().Parent(), "Caret");
    CopyPlacement(label->GetLayoutRect(), caretRenderer_->GetLayoutRect());

    MeshBuilder mesh;
    if (HasSelection()) {
        const TextRange range = SelectedRange();
        // Positions in the text become positions in the shown part: 12 to 15 in a view that starts
        // at 10 is 2 to 5.
        Caret::AddSelection(mesh, label->Generator(), {range.start - shown_.start, range.end - shown_.start},
                            selectionColor);
    } else if (std::fmod(Time::UnscaledNow() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2) {
        Caret::AddCaret(mesh, label->Generator(), caret_ + std::ssize(Composed()) - shown_.start, kCaretWidth,
                        customCaretColor ? caretColor : label->GetColor());
    }
    // In the dark half of the blink the mesh is empty, which is what hides the caret.
    caretRenderer_->SetMesh(mesh);
}

void InputField::Rebuild(RebuildStage stage) {
    // The queue calls this once per stage, and one layout is enough.
    if (stage == RebuildStage::PreRender) UpdateLabel();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // By then the label has woken and layout has given it its size.
    QueueRebuild(*this);
}

void InputField::OnDisable() {
    EndEditing();
    Selectable::OnDisable();
}

void InputField::OnRectChanged() {
    QueueRebuild(*this);
}

void InputField::OnLateFrame() {
    if (!editing_) return;
    // Store leaves the label alone during an edit, so many keystrokes in a frame share this one
    // update. The caret comes second, as it needs the new shown_ and layout.
    UpdateLabel();
    DrawCaret();
}

}  // namespace tarn
