// The real player, starting over settings that somebody else wrote in forms of their own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "support/process.h"
#include "support/published_sample.h"

namespace tarn {
namespace {

using testing::HasSubstr;
using testing::Not;

// The agreement written as 1.0 counts as accepted: were it asked for again, the steps would never arrive.
// What the store does not write itself stays as it stands through the boot's saves.
TEST(OddSettingsTest, AreReadAndKeptAsTheyStand) {
    PublishedSample sample;
    sample.Pack();
    const auto boot = [&](const std::string& steps) {
        Process player(sample.BootCommand(steps + kArrive, {.more = {"--quit-after", "120"}}));
        EXPECT_EQ(player.Wait(240), 0) << player.Output();
        return player.Output();
    };
    boot("click Root/Bg/Btn_yes\n");

    // The date of the last clean-up is stored again, so the file is written anew.
    const std::string settings = sample.Data("key_values.json");
    std::string text;
    for (const std::string& line : SplitLines(Files::ReadText(settings))) {
        if (!Contains(line, "\"LastCacheDay\"")) text += line + "\n";
    }
    const std::string agreed = "\"XieYiToggle_0\": 1.0,", fleet = "\"fleet\": [\n    1,\n    2\n  ]",
                      muted = "\"muted\": true";
    text = ReplaceAll(text, "\"XieYiToggle_0\": 1,", agreed);
    ASSERT_TRUE(text.starts_with("{\n"));
    Files::Save(settings, "{\n  " + fleet + ",\n  " + muted + ",\n" + text.substr(2));

    EXPECT_THAT(boot(""), Not(HasSubstr("key_values.json")));
    text = Files::ReadText(settings);
    for (const std::string& member : {agreed, fleet, muted, std::string("\"LastCacheDay\"")}) {
        EXPECT_THAT(text, HasSubstr(member));
    }
    EXPECT_FALSE(Files::Exists(settings + ".damaged"));
}

}  // namespace
}  // namespace tarn
