#pragma once

#include "engine/ui/controls/input_field.h"
#include "ui/text/emoji/emoji_codes.h"

namespace tarn {

class CanvasGroup;
class EmojiText;

// An input field that shows emoji codes as pictures and edits each as one character. The field's text keeps
// the codes; its own label and caret are hidden, and `m_EmojiText` and a caret of ours show the display text,
// in which each code is a placeholder. Losing the selection does not end editing, so that a panel of emoji
// buttons can feed it.
class EmojiInputField : public InputField {
public:
    bool isSelection() const { return HasSelection(); }
    std::string inputEmojiText() const;

    // Both as of the last refresh.
    int GetDisplayPlaceholderEnd(int displayIndex) const { return maps_.PlaceholderEnd(displayIndex); }
    int GetDisplayToInputIndex(int displayIndex) const { return maps_.ToInput(displayIndex); }

    void AppendEmoji(std::string input);
    void OnReselect() { Select(); }
    // `editedText`, unless the character that it lacks was a bracket of a code: then the whole code goes.
    std::string ProcessEmojiDeletion(const std::string& originalText, const std::string& editedText);
    void HandlerDown(PointerData& data);
    void UpdateSelection(PointerData& data);

    void OnPointerDown(PointerData& data) override;
    void OnSelect(EventData& data) override;
    void OnDeselect(EventData&) override {}
    void OnUpdateSelected(EventData& data) override;
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void Rebuild(RebuildStage stage) override;

    Ref<EmojiText> m_EmojiText;  // must be set
    bool m_EmojiCustomCaretColor = false;
    Color m_EmojiCaretColor = Color::FromBytes(50, 50, 50);
    float m_EmojiCaretBlinkRate = 0.85f;  // per second; 0 or less for a steady caret
    int m_EmojiCaretWidth = 1;
    Color m_EmojiSelectionColor = Color::FromBytes(168, 206, 255, 192);

protected:
    virtual void Update();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    // Seconds between the steps of a drag outside a single line, and outside several.
    static constexpr float kHScrollSpeed = 0.05f, kVScrollSpeed = 0.1f;

    void OnFrame() override { Update(); }

    // In display positions.
    int caretEmojiSelectPositionInternal() const { return maps_.ToDisplay(SelectionPosition()); }
    void SetDisplayCaret(int position) { SetCaretPosition(InputPositionOf(position)); }
    void SetDisplaySelection(int position) { SetSelectionPosition(InputPositionOf(position)); }
    int InputPositionOf(int position) const {
        return maps_.ToInput(Clamp(position, 0, maps_.DisplayLength()));
    }
    // The caret position before this one: a whole emoji back where one ends here.
    int DisplayPositionBefore(int position) const;

    void RebuildMaps() { maps_ = EmojiReplacement(CodePoints()); }
    void SetEmojiText();
    // The positions are those of the part that is shown.
    void RebuildCaretMesh(int caret, int selection);
    void ApplyCaretMaterial();
    Task Blink();

    KeyResult HandleEmojiKeystroke(const Keystroke& keystroke);
    int GetEmojiCharacterIndexFromPosition(Vector2 point) const;
    std::optional<Vector2> LocalPoint(const PointerData& data) const;
    Task DragOutside(std::shared_ptr<PointerData> data);

    EmojiReplacement maps_;
    TextGenerator wholeText_;  // the emoji text's own generator has only the part that is shown
    TextRange drawRange_;

    Ref<CanvasRenderer> m_EmojiCaretRenderer;
    Ref<CanvasGroup> m_EmojiCanvasGroup;
    MeshBuilder m_EmojiCaretMesh;
    double m_EmojiBlinkStartTime = 0;
    TaskHandle m_EmojiBlinkCoroutine, m_EmojiDragCoroutine;
    bool m_EmojiCaretVisible = false, m_InputFieldActive = false;
    bool m_IsDragging = false, m_EmojiDragPositionOutOfBounds = false;
};

}  // namespace tarn
