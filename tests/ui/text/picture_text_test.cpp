/*
 * Checks two kinds of label that show the pictures of their quad tags in child images: where the
 * images stand, which sprites are asked for and what a tap reports. A static loader function is
 * set before the text is written, because writing steps a frame and the sprites are asked for by
 * then. Loads and taps are recorded in order, so a repeated load shows up as well.
 */
#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/graphics/image.h"
#include "support/ui_test.h"
#include "ui/text/pictures/hyper_link_image_text.h"
#include "ui/text/pictures/link_image_text.h"

namespace tarn {
namespace {

using namespace testing;

class PictureTextTest : public UiTest {
protected:
    template <class Label>
    Label& Write(std::string text) {
        Label& label = Show(R"({"name": "Label", "rect": {"pivot": [0, 1], "sizeDelta": [300, 60]}})")
                           .AddComponent<Label>();
        label.SetText(std::move(text));
        Step();
        return label;
    }

    std::shared_ptr<Sprite> Load(const std::string& name) {
        loads.push_back(name);
        auto sprite = std::make_shared<Sprite>(Texture::White());
        sprite->SetName(name);
        return sprite;
    }

    static Image& ImageOf(Text& label, int index) {
        return label.GetTransform().GetChild(index).Require<Image>();
    }
    // The rectangle's x is relative to the pivot, so the sum is the left edge in the label's space
    // whatever pivot the image has.
    static float LeftOf(Image& image) {
        return image.GetTransform().LocalPosition().x + image.GetLayoutRect().GetRect().x;
    }
    void TapAt(Text& label, Vector2 local) { Click(LocalToScreen(label.GetLayoutRect(), local)); }

    std::vector<std::string> loads, taps;
    const ActionOf<std::string> noteTap = [this](std::string text) { taps.push_back(text); };
};

TEST_F(PictureTextTest, EachPictureAndLinkOfAHyperLinkTextIsItsOwn) {
    HyperLinkImageText::funLoadSprite() = [this](std::string name) { return Load(name); };
    auto& label = Write<HyperLinkImageText>(
        "<a href=a b>一</a>\u3000[quad name=p size=30 width=1 id=first][-]<quad name=q size=30 width=1 />"
        "<quad name=r size=30 width=1 id=third/><a href=c>二</a>");
    label.onHrefClick->AddListener(noteTap);
    label.onImageClick->AddListener(noteTap);

    EXPECT_THAT(label.GetText(), HasSubstr("<quad name=p size=30 width=1 id=first/>"));
    EXPECT_THAT(loads, ElementsAre("p", "q", "r"));
    // An ideograph and a wide blank take 40 pixels, then each picture takes size times width, 30:
    // the left edges are 40, 70 and 100.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(LeftOf(ImageOf(label, i)), 40 + 30 * i, 0.01);
    // The taps at 30 and 85 report nothing: one hits the blank, the other the picture without an
    // id.
    for (const float x : {10, 30, 55, 85, 115, 140}) TapAt(label, {x, -18});
    EXPECT_THAT(taps, ElementsAre("a b", "first", "third", "c"));

    SceneObject& copy = Instantiate(label.Owner(), CanvasRoot());
    // The copy goes on with the three images it was copied with instead of adding its own.
    EXPECT_EQ(copy.GetTransform().ChildCount(), 3);
    EXPECT_NE(copy.Require<HyperLinkImageText>().onHrefClick, label.onHrefClick);
}

TEST_F(PictureTextTest, BlanksLinksAndLongNumbersShiftNothingInALinkText) {
    LinkImageText::funLoadSprite() = [this](std::string name, Ref<Image> image) {
        image->SetSprite(Load(name));
    };
    auto& label = Write<LinkImageText>(
        "<quad =12345 />\u3000<a link=x>一</a><quad =7 />\n\u3000<quad =8 /><a link=y>二</a>");
    label.onLinkClick->SetListener(noteTap);

    // Picture, blank and ideograph are 20 wide each, which gives 60. The five digits of the first
    // tag take no more room than a single one.
    EXPECT_NEAR(LeftOf(ImageOf(label, 1)), 60, 0.01);
    EXPECT_NEAR(LeftOf(ImageOf(label, 2)), 20, 0.01);
    EXPECT_NEAR(ImageOf(label, 2).GetTransform().LocalPosition().y, -35, 3);
    TapAt(label, {50, -35});
    EXPECT_THAT(taps, ElementsAre("y"));

    // Images are pooled, and one whose line is truncated is not drawn.
    label.SetText("<quad =12345 />");
    EXPECT_FALSE(ImageOf(label, 1).Enabled());
    label.SetText("<quad =12345 />\n\n\n<quad =7 />");
    Step();
    EXPECT_TRUE(ImageOf(label, 1).Enabled());
    EXPECT_TRUE(ImageOf(label, 1).GetRenderer().culled);
    // The later texts show 12345 and 7 again without loading them again.
    EXPECT_THAT(loads, ElementsAre("emoji_12345", "emoji_7", "emoji_8"));
    EXPECT_EQ(label.GetTransform().ChildCount(), 3);
}

TEST_F(PictureTextTest, APictureWithoutALoaderShowsNothing) {
    // The image child is still made; only its component is off.
    EXPECT_FALSE(ImageOf(Write<LinkImageText>("<quad =1 />"), 0).Enabled());
    EXPECT_FALSE(ImageOf(Write<HyperLinkImageText>("<quad name=absent size=9 width=1 />"), 0).Enabled());
}

}  // namespace
}  // namespace tarn
