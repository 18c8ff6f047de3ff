/*
 * Plays the sample's scenes from lists of input steps and judges each run by its exit status, with
 * the log as evidence. A step that waits for a log line or an active control doubles as an
 * assertion, since the run succeeds only if it is met.
 */
#include <gmock/gmock.h>

#include "support/sample_play.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

using namespace testing;

// The label "Salvo" is inactive until "Fire" has been clicked, so a step that clicks it waits for that.
TEST(ToolkitScene, AnInputFileIsPlayedOrReported) {
    // Steps, expected status, expected log text: 0 for a finished run, 1 for a step never met, 2
    // for a line that cannot be read. In the first case quit comes before "until never", so that
    // wait does not count.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"# a comment\nclick Controls/Fire\nclick Salvo\nquit\nuntil never", 0, ""},
        {"click Locked\nclick Salvo", 1, "line 2 of the input file was never met"},
        {"wait 0.1\nuntil never", 1, "never met: until never"},
        {"wait 0.1\ndrag 1 2 3", 2, "Line 2"},
        {"key Anchor", 2, "Anchor"},
    };
    for (const auto& [steps, status, text] : cases) {
        const PlayResult result = PlayScene("Toolkit", steps, {"--quit-after", "2"});
        EXPECT_EQ(result.status, status) << steps << "\n" << result.log;
        EXPECT_THAT(result.log, HasSubstr(text));
    }
}

TEST(ToolkitScene, AClickReachesAButtonInARealWindow) {
    const TempFolder folder;
    // Nothing tells when the window begins to listen, so it is clicked until the player ends.
    const char* script = R"(
        "$@" & player=$!
        while kill -0 $player 2>/dev/null; do
            xdotool search --onlyvisible --name Tarn mousemove --window %1 580 562 click 1 sleep 0.1
        done
        wait $player)";
    // The only step needs Salvo active, so status 0 proves that xdotool's click hit Fire. The
    // script's coordinates hold for this window size only.
    const PlayResult result = PlaySceneInAWindow("Toolkit", "click Salvo", "1280x720", script, folder);
    EXPECT_EQ(result.status, 0) << result.log;
}

// An emoji is one caret step: two Lefts pass "!" and [sad], Backspace removes [smile], Right
// passes [sad] again, and [star] lands before "!".
TEST(TextScene, LinksAndEmojiEditingReachTheScript) {
    const PlayResult result = PlayScene("Text", R"(
        until sample started
        wait 0.1
        # The second line of the wrapped link.
        drag 200 484 200 484
        until link tapped: sea:312,88
        # The notice's link, then its gold coin, which the scene's own helper logs.
        drag 850 520 850 520
        until 点击了 rules
        drag 900 547 900 547
        until 点击了 gold
        click Chat/Entry
        type 好[smile][sad]!
        key Left
        key Left
        key Backspace
        key Right
        click Chat/Star
        key Return
        until chat sent: "好[sad][star]!"
    )",
                                        {"--quit-after", "20"});
    EXPECT_EQ(result.status, 0) << result.log;
}

}  // namespace
}  // namespace tarn
