/*
 * Times the rebuilding of a 2,000-character label with links and emoji against plain text of the
 * same length. Chat builds the markup from Filler's words, and MakeLabel puts either text into a
 * label of the same size and builds it once before the timing.
 */
#include "comparison.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/text/emoji/emoji_text.h"

namespace tarn {
namespace {

constexpr size_t kLength = 2000;
constexpr int kLinks = 20, kEmojiPerLink = 5;

std::u32string Filler(size_t length) {
    constexpr std::u32string_view kWords = U"舰队 sails 向东 at dawn ";
    std::u32string text;
    while (text.size() < length) text += kWords;
    return text.substr(0, length);
}

// The markup counts towards the length.
std::u32string Chat() {
    std::u32string stretch = U"<a link=sea:7>灯塔 north</a>";
    for (int i = 0; i < kEmojiPerLink; ++i) stretch += Filler(7) + U"[smile]";
    // Brings the stretch to exactly 100 characters: 26 of link, 70 of filler and emoji, then 4
    // more. The markup must not exceed 100, or the unsigned difference wraps round.
    stretch += Filler(kLength / kLinks - stretch.size());

    std::u32string text;
    for (int i = 0; i < kLinks; ++i) text += stretch;
    return text;
}

template <class Label>
Label& MakeLabel(Transform& canvas, const std::u32string& text) {
    Label& label = SceneObject::CreateUi("Label", canvas).AddComponent<Label>();
    label.GetLayoutRect().SetSizeDelta({600, 4000});
    label.SetText(EncodeUtf8(text));
    label.RebuildGeometry();  // draws its glyphs, which happens once
    return label;
}

const Comparison kEmojiLayout("emoji-layout", 3, [] {
    GetEmojiTable()["[smile]"] = {0, 0.5f, 0.25f, 0.5f};
    Transform& canvas = SceneObject::CreateUi("Canvas").AddComponent<Canvas>().GetTransform();
    EmojiText& rich = MakeLabel<EmojiText>(canvas, Chat());
    Text& plain = MakeLabel<Text>(canvas, Filler(kLength));

    const double ratio = TimeRatio([&] { rich.RebuildGeometry(); }, [&] { plain.RebuildGeometry(); });
    // Guards against a ratio taken from text whose links were lost.
    if (rich.ShownLinks().size() != kLinks) throw Error("The links were not laid out");
    return ratio;
});

}  // namespace
}  // namespace tarn
