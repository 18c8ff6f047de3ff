/*
 * Lets the base class handle keys and pointer events on the text with codes, then corrects the
 * result so that an emoji acts as one character. Positions are worked out in the display text and
 * go back through `maps_`, which moves any that fall inside a code to its end. Pointer positions
 * count from the start of the shown part, so the start of the draw range is added to them.
 * SetEmojiText follows a change, as the next step reads its maps and layouts.
 */
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/ui/canvas/screen_space.h"
#include "ui/text/emoji/emoji_input_field.h"
#include "ui/text/emoji/emoji_text.h"

namespace tarn {

void EmojiInputField::AppendEmoji(std::string input) {
    Append(std::move(input));
    UpdatePlaceholder();
}

int EmojiInputField::DisplayPositionBefore(int position) const {
    // In "a$$b", 3 steps to 2, which is inside the placeholder and so not its own end; one more
    // step gives 1. From 4 the result is 3, the placeholder's end. The second step suffices
    // because a placeholder has two characters.
    const int before = std::max(position - 1, 0);
    return maps_.PlaceholderEnd(before) == before ? before : before - 1;
}

void EmojiInputField::OnUpdateSelected(EventData& data) {
    if (!IsEditing()) return;
    data.used = true;
    bool handled = false, finished = false;
    // `handled` is set in the loop's step, so the keystroke that finishes editing counts as well.
    for (Keystroke keystroke; !finished && IsEditing() && Input::PopKeystroke(keystroke); handled = true) {
        finished = HandleEmojiKeystroke(keystroke) == KeyResult::Finish;
    }
    if (!handled) return;
    UpdateLabel();
    SetEmojiText();
    // Editing ends last, after the label and the emoji text have taken in the keys.
    if (finished) EndEditing();
}

// Each key is put right before the next, since a slow frame brings several.
InputField::KeyResult EmojiInputField::HandleEmojiKeystroke(const Keystroke& keystroke) {
    const std::u32string textBefore = CodePoints();
    const int selectionBefore = SelectionPosition();
    const bool hadSelection = isSelection();
    const KeyResult result = HandleKeystroke(keystroke);

    // The text is the same and the moving end is elsewhere, so this was a caret movement. The maps
    // are rebuilt because an earlier key of the same frame may have changed the text.
    if (CodePoints() == textBefore && SelectionPosition() != selectionBefore) {
        // An end that has stopped inside a code moves on, out of it.
        RebuildMaps();
        int position = caretEmojiSelectPositionInternal();
        // Snapping goes to the code's end, which would undo a step to the left. In "a[ok]b", going
        // from 5 to 4 snaps back to 5, so the display position moves from 3 to 1, before the code.
        // Going right from 1 to 2 snaps to 5 as wanted.
        if (SelectionPosition() < selectionBefore && maps_.ToInput(position) > SelectionPosition()) {
            position = DisplayPositionBefore(position);
        }
        // With shift or a selection the caret stays behind as the fixed end.
        if (!keystroke.shift && !isSelection()) SetDisplayCaret(position);
        SetDisplaySelection(position);
    } else if (CodePoints().size() + 1 == textBefore.size() && !hadSelection &&
               result == KeyResult::Continue) {
        // Exactly one character has gone and nothing was selected, as after a backspace. The old
        // text is needed to tell which one it was.
        SetText(ProcessEmojiDeletion(EncodeUtf8(textBefore), GetText()));
    }
    return result;
}

std::string EmojiInputField::ProcessEmojiDeletion(const std::string& originalText,
                                                  const std::string& editedText) {
    std::u32string original = DecodeUtf8(originalText);
    const std::u32string edited = DecodeUtf8(editedText);
    // The first difference is where the character was. `editedText` must lack exactly one
    // character; if it was the last, the comparison stops at its place.
    auto deleted = std::ranges::mismatch(original, edited).in1 - original.begin();
    // Of equal neighbours, as in "[[ok]", only the caret tells which one went.
    while (deleted > CaretPosition() && original[deleted - 1] == original[deleted]) --deleted;
    for (const EmojiMatch& code : FindEmoji(original)) {
        const int last = code.index + code.length - 1;
        // Losing a character between the brackets leaves the rest of the code as plain text.
        if (deleted != code.index && deleted != last) continue;
        // After a backspace behind "a[ok]b"'s code the caret is at 4, but the text shrinks to
        // "ab", so it has to go to 1, where the code began.
        if (deleted == last && deleted == CaretPosition()) MoveCaret(code.index);
        return EncodeUtf8(original.erase(code.index, code.length));
    }
    return editedText;
}

std::optional<Vector2> EmojiInputField::LocalPoint(const PointerData& data) const {
    return ScreenToLocal(m_EmojiText->GetLayoutRect(), data.position, data.pressCamera);
}

int EmojiInputField::GetEmojiCharacterIndexFromPosition(Vector2 point) const {
    return Caret::PositionAt(m_EmojiText->Generator(), point, multiLine);
}

void EmojiInputField::OnPointerDown(PointerData& data) {
    InputField::OnPointerDown(data);
    // Runs after the base class, so that the position found in the emoji text is the one that
    // stays.
    HandlerDown(data);
}

void EmojiInputField::HandlerDown(PointerData& data) {
    const int position =
        GetEmojiCharacterIndexFromPosition(LocalPoint(data).value_or(Vector2(0))) + drawRange_.start;
    // Setting both ends to one position drops any selection.
    SetDisplayCaret(position);
    SetDisplaySelection(position);
    SetEmojiText();
    m_EmojiBlinkStartTime = Time::UnscaledNow();
}

void EmojiInputField::OnBeginDrag(PointerData& data) {
    InputField::OnBeginDrag(data);
    m_IsDragging = true;
}

void EmojiInputField::OnDrag(PointerData& data) {
    InputField::OnDrag(data);
    if (m_IsDragging) UpdateSelection(data);
}

void EmojiInputField::OnEndDrag(PointerData& data) {
    InputField::OnEndDrag(data);
    m_IsDragging = false;
}

void EmojiInputField::UpdateSelection(PointerData& data) {
    const std::optional<Vector2> point = LocalPoint(data);
    if (!point) return;
    // Only the moving end follows the pointer; the caret stays where the drag began.
    SetDisplaySelection(GetEmojiCharacterIndexFromPosition(*point) + drawRange_.start);
    m_EmojiDragPositionOutOfBounds = !m_EmojiText->GetLayoutRect().GetRect().Contains(*point);
    // One task serves the whole stay outside. Later events just update the flag, which stops it
    // once the pointer is back inside.
    if (m_EmojiDragPositionOutOfBounds && !m_EmojiDragCoroutine.IsRunning()) {
        m_EmojiDragCoroutine = StartTask(DragOutside(data.Shared<PointerData>()));
    }
}

// Keeps extending the selection while the pointer rests outside and sends no events. It shares
// ownership of the pointer data, which it reads anew at each step.
Task EmojiInputField::DragOutside(std::shared_ptr<PointerData> data) {
    while (m_IsDragging && m_EmojiDragPositionOutOfBounds) {
        const Rect rect = m_EmojiText->GetLayoutRect().GetRect();
        // The centre lies beyond no edge, so without a local point nothing moves.
        const Vector2 point = LocalPoint(*data).value_or(rect.Center());
        const int position = caretEmojiSelectPositionInternal();
        if (multiLine) {
            if (point.y > rect.Max().y) SetDisplaySelection(Caret::LineUp(wholeText_, position));
            if (point.y < rect.y) SetDisplaySelection(Caret::LineDown(wholeText_, position));
        } else {
            if (point.x < rect.x) SetDisplaySelection(DisplayPositionBefore(position));
            // A step into a placeholder counts as its end, so one is enough to pass an emoji; the
            // setter clamps at the end of the text.
            if (point.x > rect.Max().x) SetDisplaySelection(position + 1);
        }
        // Scrolls the shown part to the new end before the pause.
        SetEmojiText();
        const Wait pause = UnscaledSeconds(multiLine ? kVScrollSpeed : kHScrollSpeed);
        co_await pause;
    }
}

}  // namespace tarn
