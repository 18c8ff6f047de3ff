/*
 * Switches a text off and on, then clicks one link and one picture in it and expects one log line
 * for each.
 */
#include "demo_test.h"
#include "engine/scene/layout_rect.h"
#include "ui/text/pictures/hyper_link_image_text.h"

namespace tarn {
namespace {

TEST_F(DemoTest, ALinkOrPictureClickIsLoggedOnceHoweverOftenTheTextWasHidden) {
    Open("AgreementLinks");
    // An even number of clicks leaves the text as it was at first, so its boxes can still be
    // clicked.
    for (int i = 0; i < 4; ++i) Click(Named("Shown"));
    const auto& text = Named("Agreement").Require<HyperLinkImageText>();
    for (const Rect& box : {text.Links().at(1).boxes.at(0), text.Pictures().at(0).ImageBoxes.at(0)}) {
        // The boxes are in the text's own space, so their centres are converted before the click.
        Click(Vector2(text.GetTransform().PointToWorld({box.Center(), 0})));
    }
    EXPECT_THAT(log.Lines(), testing::ElementsAre("点击了 privacy", "点击了 gift"));
}

}  // namespace
}  // namespace tarn
