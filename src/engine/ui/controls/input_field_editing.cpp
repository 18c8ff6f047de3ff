/*
 * Decides which characters a field accepts, and turns keystrokes into changes of text, caret and
 * selection. Typing, pasting and erasing go through ReplaceSelection, which respects readOnly,
 * filters through Splice and hands the result to Store. SetText skips the readOnly test but is
 * filtered too. Store puts the new text in place, brings both positions back into range and tells
 * the listeners.
 */
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/input/text_entry.h"
#include "engine/ui/controls/input_field.h"

namespace tarn {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Nothing may go in front of a minus sign, and a minus sign only at the very start. Typing
// "-1.2.3" into an empty field gives "-1.23" as a decimal and "-123" as an integer.
bool FitsNumber(char32_t c, bool decimal, std::u32string_view before, std::u32string_view after) {
    if (before.empty() && after.starts_with('-')) return false;
    if (c == '.') return decimal && before.find('.') == before.npos && after.find('.') == after.npos;
    return c == '-' ? before.empty() : IsDigit(c);
}

bool Fits(char32_t c, InputContent content, std::u32string_view before, std::u32string_view after) {
    switch (content) {
        case InputContent::Integer:
        case InputContent::Decimal:
            return FitsNumber(c, content == InputContent::Decimal, before, after);
        case InputContent::Alphanumeric:
            return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        default:
            // Line breaks pass here and are dropped by Splice in a single-line field. Other
            // control characters, tab included, are refused.
            return c == '\n' || (c >= ' ' && c != 0x7f);
    }
}

}  // namespace

std::string InputField::GetText() const {
    return EncodeUtf8(text_);
}

void InputField::SetText(std::string text) {
    Store(Splice({}, DecodeUtf8(text), {}));
}

void InputField::Append(std::string text) {
    ReplaceSelection(DecodeUtf8(text));
}

void InputField::SetCaretPosition(int position) {
    caret_ = Clamp<int>(position, 0, std::ssize(text_));
}

void InputField::SetSelectionPosition(int position) {
    selection_ = Clamp<int>(position, 0, std::ssize(text_));
    // Restarts the blink, so the caret is visible right after it moves.
    blinkStart_ = Time::UnscaledNow();
}

void InputField::MoveCaret(int position) {
    SetCaretPosition(position);
    SetSelectionPosition(position);
}

void InputField::SelectAll() {
    SetCaretPosition(0);
    // Clamped to the end of the text.
    SetSelectionPosition(INT32_MAX);
}

TextRange InputField::SelectedRange() const {
    return {std::min(caret_, selection_), std::max(caret_, selection_)};
}

// The three in a row, less the characters of `typed` that are not allowed there.
std::u32string InputField::Splice(std::u32string before, std::u32string_view typed,
                                  std::u32string_view after) const {
    for (const char32_t character : typed) {
        // `before` grows with each accepted character, so both tests see the text as it would
        // stand. With maxLength 5, "ab" before and "cd" after, one more character fits.
        if (maxLength > 0 && std::ssize(before) + std::ssize(after) >= maxLength) break;
        if ((multiLine || character != '\n') && Fits(character, content, before, after)) before += character;
    }
    return before.append(after);
}

void InputField::ReplaceSelection(std::u32string_view typed) {
    if (readOnly) return;
    const TextRange range = SelectedRange();
    const std::u32string_view after = std::u32string_view(text_).substr(range.end);
    std::u32string text = Splice(text_.substr(0, range.start), typed, after);
    // What cannot be typed does not wipe the selection.
    const int end = static_cast<int>(text.size() - after.size());
    if (!typed.empty() && end == range.start) return;
    // Set before Store, which returns early when the text comes out the same and otherwise raises
    // the event.
    caret_ = selection_ = end;
    Store(std::move(text));
}

void InputField::Store(std::u32string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The new text may be shorter, so both ends are clamped again before listeners can read them.
    SetCaretPosition(caret_);
    SetSelectionPosition(selection_);
    // While it is being edited the label follows once per frame.
    if (!editing_) UpdateLabel();
    onValueChanged(GetText());
}

InputField::KeyResult InputField::HandleKeystroke(const Keystroke& keystroke) {
    // The order decides: a keystroke that carries text is typed whatever its key, and shortcuts
    // are tried only when no editing or moving key matched.
    if (keystroke.command == "SelectAll") {
        SelectAll();
    } else if (!keystroke.text.empty()) {
        ReplaceSelection(keystroke.text);
    } else if (keystroke.key == Key::Return) {
        if (!multiLine) return KeyResult::Finish;
        ReplaceSelection(U"\n");
    } else if (keystroke.key == Key::Escape) {
        // Raises onValueChanged only if the edit had changed the text.
        Store(textBeforeEdit_);
        return KeyResult::Finish;
    } else if (keystroke.key == Key::Backspace || keystroke.key == Key::Delete) {
        Erase(keystroke.key == Key::Delete ? 1 : -1);
    } else if (keystroke.key >= Key::Left && keystroke.key <= Key::End) {
        HandleMove(keystroke);
    } else if (keystroke.control) {
        HandleShortcut(keystroke.key);
    }
    return KeyResult::Continue;
}

void InputField::Erase(int direction) {
    if (readOnly) return;
    // With no selection, the neighbouring character is selected and then removed. At either end of
    // the text the position is clamped, the selection stays empty and nothing changes.
    if (!HasSelection()) SetSelectionPosition(caret_ + direction);
    ReplaceSelection({});
}

void InputField::HandleShortcut(Key key) {
    if (key == Key::V) return Append(Clipboard::Get());
    // A password can be pasted into, but is neither copied nor cut.
    if ((key != Key::C && key != Key::X) || !HasSelection() || content == InputContent::Password) return;
    Clipboard::Set(EncodeUtf8(text_.substr(SelectedRange().start, SelectedRange().Length())));
    if (key == Key::X) ReplaceSelection({});
}

void InputField::HandleMove(const Keystroke& keystroke) {
    // With 2 to 5 selected and no Shift, Left goes to 2 and Right to 5 instead of stepping.
    const bool collapses = HasSelection() && !keystroke.shift;
    // Moves by line read whole_, which lags behind edits made earlier in the frame. Left and Right
    // need no layout.
    if (keystroke.key >= Key::Up) UpdateLabel();
    int to = selection_;
    switch (keystroke.key) {
        case Key::Left:
            to = collapses ? SelectedRange().start : to - 1;
            break;
        case Key::Right:
            to = collapses ? SelectedRange().end : to + 1;
            break;
        case Key::Up:
            to = Caret::LineUp(whole_, to);
            break;
        case Key::Down:
            to = Caret::LineDown(whole_, to);
            break;
        case Key::Home:
            to = Caret::LineAround(whole_, to).start;
            break;
        default:
            to = Caret::LineAround(whole_, to).end;
            break;
    }
    SetSelectionPosition(to);
    // With Shift caret_ stays as the fixed end of the selection.
    if (!keystroke.shift) caret_ = selection_;
}

}  // namespace tarn
