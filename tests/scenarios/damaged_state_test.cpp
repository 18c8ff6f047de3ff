// The real player, starting over local state that has been damaged, and over a package that cannot be opened.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/assets/asset_info.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "startup/hot_update/version_list.h"
#include "support/process.h"
#include "support/published_sample.h"

namespace tarn {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DamagedStateTest : public testing::Test {
protected:
    std::vector<std::string> Command(const std::string& steps, bool headless = true) {
        std::vector<std::string> command = sample.BootCommand(steps, {.headless = headless});
        if (!headless)
            command.insert(command.begin(), {"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        return command;
    }

    std::string Boot(const std::string& steps, int expectedStatus = 0) {
        Process player(Command(steps));
        EXPECT_EQ(player.Wait(240), expectedStatus) << player.Output();
        return player.Output();
    }

    // A first start that ends in the game, with the agreement accepted.
    void FirstStart() {
        sample.Pack();
        Boot(kAccept + kArrive);
        sample.TakeFetched();
    }

    Json Settings() const { return Json::Parse(Files::ReadText(sample.Data("key_values.json"))); }

    PublishedSample sample;
};

// Without the agreement's value the player would be asked again, and the steps would wait for ever.
TEST_F(DamagedStateTest, ASettingThatCannotBeReadCostsItselfAlone) {
    FirstStart();
    const std::string settings = sample.Data("key_values.json");
    const std::string language = Settings()["SystemLanguage"].AsString();
    Files::Save(settings, ReplaceAll(Files::ReadText(settings), "{\n", "{\n  \"broken\": [1, 2,\n"));

    EXPECT_THAT(Boot(kArrive), HasSubstr(settings + ", line 2: the value of \"broken\" cannot be read"));
    EXPECT_EQ(Settings()["XieYiToggle_0"].AsInt(), 1);
    EXPECT_EQ(Settings()["SystemLanguage"].AsString(), language);
    EXPECT_EQ(Settings().Find("broken"), nullptr);
    EXPECT_THAT(sample.TakeFetched(), IsEmpty());
}

// Its digest is right, as when an older edition wrote it, so only reading it shows the damage.
TEST_F(DamagedStateTest, AListOfThePackagesPresentThatCannotBeReadIsMadeAnew) {
    FirstStart();
    const std::string list = sample.Data("res_versions_persist");
    const std::string damaged = Files::ReadText(list) + "{\"name\": \"harbour.dat\", \"md5\": 7\n";
    Files::Save(list, damaged);
    Json settings = Settings();
    settings.Set("md5_persist", Md5(AsBytes(damaged)));
    Files::Save(sample.Data("key_values.json"), settings.Dump(2));

    const std::string log = Boot(kArrive);
    EXPECT_THAT(log, HasSubstr("The list of the packages present cannot be read, and is made anew: "
                               "res_versions_persist, line 8"));
    EXPECT_THAT(log, Not(HasSubstr("下载失败")));
    EXPECT_EQ(ParseVersionList(Files::ReadText(list)).size(), 7);
    EXPECT_THAT(sample.TakeFetched(), IsEmpty());
    sample.ExpectUpToDate();
}

// The server's list gives the digest of what it serves, which is no archive.
TEST_F(DamagedStateTest, AScriptPackageThatCannotBeOpenedIsShownAndConfirmingQuits) {
    sample.Pack();
    const std::string package = sample.Package("script.dat");
    const std::string served = "this is no archive";
    const std::string remoteList = sample.Package(kRemoteListFile);
    std::string lines;
    for (AssetInfo info : ParseVersionList(Files::ReadText(remoteList))) {
        if (info.name == "script.dat") info = {info.name, Md5(AsBytes(served)), std::ssize(served)};
        lines += info.ToJson().Dump() + "\n";
    }
    Files::Save(remoteList, lines);
    Files::Save(package, served);

    const std::string reason =
        "The game cannot start: The script \"ProjectSet.dll\" is missing or cannot be read";
    EXPECT_THAT(Boot("click Root/Bg/Btn_yes\nwait 600\n", 1),
                AllOf(HasSubstr(reason), HasSubstr("Not a zip")));

    // In a window the notice waits for the player, and the confirmation ends the run, in the last wait.
    Process player(Command("until " + reason + "\nwait 3\nclick Bg/Yes\nwait 60\n", false));
    EXPECT_EQ(player.Wait(240), 1) << player.Output();
    EXPECT_THAT(player.Output(), Not(HasSubstr("never met")));
}

}  // namespace
}  // namespace tarn
