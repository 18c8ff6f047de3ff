// The sample's script, in the real player, talking to the game server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "support/process.h"
#include "support/published_sample.h"
#include "support/sample_play.h"
#include "support/trusted_server.h"

namespace tarn {
namespace {

TEST(GameServerTest, TheScriptIsGreetedOverTheStreamAndBothPosts) {
    PublishedSample sample;
    const TrustedServer trusted(sample.server);
    sample.Pack();

    // Both runs use the same data folder, so the web player starts with whatever the linux one
    // left there.
    for (const std::string platform : {"linux", "web"}) {
        SCOPED_TRACE(platform);
        Process player({ProgramPath("tarn"), "--game", sample.App(), "--data", sample.Data(), "--headless",
                        "--resolution", "320x180", "--fixed-fps", "10", "--platform", platform});
        for (const char* road : {"stream", "raw post", "form post"}) {
            const std::string line = std::string("game server, ") + road + ": Welcome aboard, Captain!";
            ASSERT_TRUE(player.WaitForOutput(line)) << player.Output();
        }
        // The output is read after all three greetings have arrived, so this covers the start and
        // every exchange up to then.
        EXPECT_THAT(player.Output(), testing::Not(testing::HasSubstr("[error]")));
        // Only the TCP component logs its connection.
        EXPECT_EQ(Contains(player.Output(), "连接服务器"), platform != "web");
    }
}

// A second hail goes over the stream that is open, rather than connecting and posting again.
TEST(GameServerTest, HailingAgainUsesTheOpenStream) {
    PublishedSample sample;
    const TrustedServer trusted(sample.server);
    sample.Pack();
    // The steps wait for the stream's greeting before they click Hail, or there might be no open
    // stream to use again. The last wait leaves time for the second answer, and for an unwanted
    // post to show.
    const PlayResult result = PlayScene("Launch", R"(
        click Root/Bg/Btn_yes
        until game server, stream: Welcome aboard, Captain!
        until game server, form post
        click Office/Hail
        wait 1
    )",
                                        {"--resolution", "1280x720"}, sample.App());
    ASSERT_EQ(result.status, 0) << result.log;
    const auto count = [&](std::string_view text) {
        int found = 0;
        // Moving one character past each hit keeps find from returning the same place forever.
        for (size_t at = 0; (at = result.log.find(text, at)) != std::string::npos; ++at) ++found;
        return found;
    };
    // One greeting for each hail makes two on the stream, while the single raw post belongs to the
    // first hail.
    EXPECT_EQ(count("game server, stream"), 2) << result.log;
    EXPECT_EQ(count("game server, raw post"), 1) << result.log;
}

}  // namespace
}  // namespace tarn
