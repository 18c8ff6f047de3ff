#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/reflect/scene_event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/caret.h"

namespace tarn {

class Text;

enum class InputContent { Any, Integer, Decimal, Alphanumeric, Password };

// A box in which text is typed and edited. Positions count code points. Editing begins when it is selected
// or clicked, and ends with Return (in a single line), with Escape, which takes the edit back, or when it is
// deselected.
class InputField : public Selectable,
                   public Rebuildable,
                   public UpdateSelectedHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public SubmitHandler {
public:
    std::string GetText() const;
    // Characters that could not be typed are dropped. Raises onValueChanged when the text is then another.
    void SetText(std::string text);
    // As if typed: in place of the selection, at the caret.
    void Append(std::string text);

    // The selection lies between the two; its position is the end that moves.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    int SelectionPosition() const { return selection_; }
    void SetSelectionPosition(int position);
    bool HasSelection() const { return caret_ != selection_; }
    // Both at once.
    void MoveCaret(int position);
    void SelectAll();

    bool IsEditing() const { return editing_; }
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(PointerData& data) override;
    void OnSelect(EventData& data) override;
    void OnDeselect(EventData& data) override;
    void OnSubmit(EventData& data) override;
    void OnUpdateSelected(EventData& data) override;
    void OnBeginDrag(PointerData&) override {}
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData&) override {}
    void Rebuild(RebuildStage stage) override;

    Ref<Text> label;
    Ref<Graphic> placeholder;  // seen while the text is empty
    InputContent content = InputContent::Any;
    int maxLength = 0;  // 0 for none
    bool multiLine = false;
    bool readOnly = false;
    bool customCaretColor = false;  // otherwise the label's
    Color caretColor = Colors::kWhite;
    Color selectionColor = Color::FromBytes(47, 181, 200, 110);

    SceneEvent<std::string> onValueChanged, onEndEdit;

protected:
    enum class KeyResult { Continue, Finish };

    const std::u32string& CodePoints() const { return text_; }
    // What an input method is composing for this field; it is not part of the text yet.
    std::u32string Composed() const;
    // The text as it is to be seen: with that at the selection position, and masked when it is a password.
    std::u32string TextToShow() const;
    KeyResult HandleKeystroke(const Keystroke& keystroke);
    void UpdateLabel();
    void UpdatePlaceholder();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;
    void OnLateFrame() override;

private:
    std::u32string Splice(std::u32string before, std::u32string_view typed, std::u32string_view after) const;
    void ReplaceSelection(std::u32string_view typed);
    void Store(std::u32string text);
    void HandleShortcut(Key key);
    void HandleMove(const Keystroke& keystroke);
    void Erase(int direction);
    TextRange SelectedRange() const;
    void SelectUpTo(const PointerData& data);
    void DrawCaret();

    std::u32string text_, textBeforeEdit_;
    int caret_ = 0, selection_ = 0;
    TextGenerator whole_;  // the label's own generator has only the part that is shown
    TextRange shown_;
    Ref<CanvasRenderer> caretRenderer_;
    double blinkStart_ = 0;
    bool editing_ = false;
};

}  // namespace tarn
