#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/text/text.h"
#include "ui/text/emoji/emoji_codes.h"
#include "ui/text/links.h"
#include "ui/text/text_click_event.h"

namespace tarn {

class EmojiHrefClickEvent final : public TextClickEvent {};

// A label that draws emoji codes such as "[smile]" as pictures, and whose <a link=TARGET>TEXT</a> can be
// tapped. A picture's place in the atlas travels in texture coordinate set 1, which is zero for glyphs, so
// the label needs a material that tells the two apart.
class EmojiText : public Text, public PointerClickHandler {
public:
    using EmojiInfo = EmojiRect;

    // A picture's width over that of its placeholder.
    static constexpr float ICON_SCALE_OF_DOUBLE_SYMBOLE = 1.1f;

    static const EmojiTable& emojiIndexDict() { return GetEmojiTable(); }
    static std::vector<EmojiMatch> GetEmojiMatches(std::string_view txt);
    // Every known code becomes "$$".
    static std::string ConvertToEmojiText(std::string_view txt);

    // With rich text on, link tags become colour tags. The map leads from the result's caret positions to the
    // argument's.
    virtual std::string GetLinkText(const std::string& outputText, std::vector<int>& displayToInputMap);
    std::string linkText();
    // Exactly what is laid out.
    std::string emojiText() { return ConvertToEmojiText(linkText()); }
    float preferredWidth() { return PreferredWidth(); }
    float preferredHeight() { return PreferredHeight(); }

    // Pieces no wider than `maxWidth` as this label would draw them; all but the last end in a line break.
    std::vector<std::string> StripLength(std::string str, int maxWidth);

    // The links as they were last drawn.
    const std::vector<HrefInfo>& ShownLinks() const { return shownLinks_; }

    void Rebuild(RebuildStage stage) override;
    void OnPointerClick(PointerData& data) override;

    std::shared_ptr<EmojiHrefClickEvent> onLinkClick = std::make_shared<EmojiHrefClickEvent>();

protected:
    TextSource LaidOutText() override;
    void FillMesh(MeshBuilder& mesh) override;

private:
    // Every conversion makes these anew, so the tap areas are kept apart from them.
    std::vector<HrefInfo> m_HrefInfos;
    std::vector<HrefInfo> shownLinks_;
};

}  // namespace tarn
