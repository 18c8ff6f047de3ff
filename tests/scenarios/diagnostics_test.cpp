// The diagnostics and the translation tools in the real player, on a copy of the sample that they may write
// to.

#include <future>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/render/pixel_texture.h"
#include "support/process.h"
#include "support/published_sample.h"

namespace tarn {
namespace {

using testing::HasSubstr;

class ToolScenario : public testing::Test {
protected:
    ToolScenario() { sample.Pack(); }

    std::vector<std::string> Command(const std::string& scene, const std::string& steps) {
        Files::Save(sample.folder / "steps.txt", steps);
        return {ProgramPath("tarn"), "--game",  sample.App(), "--data",
                sample.Data(),       "--scene", scene,        "--headless",
                "--fixed-fps",       "30",      "--input",    sample.folder / "steps.txt"};
    }

    std::string Play(const std::string& scene, const std::string& steps) {
        Process player(Command(scene, steps));
        // EXPECT lets the method go on after a failure, so the caller still gets the log to check.
        // The message shows just the first 4000 characters, as a log may be huge.
        EXPECT_EQ(player.Wait(240), 0) << player.Output().substr(0, 4000);
        return player.Output();
    }

    // Nothing in the player waits for a report, so it is kept running until one has arrived.
    std::string FirstReport(const std::string& scene, const std::string& steps) {
        // The handler stays with the server after this method returns, so it shares ownership of
        // the promise instead of referring to a local.
        const auto arrival = std::make_shared<std::promise<std::string>>();
        sample.server.Handle("/bridge/client/error/push", [arrival](const HttpRequest& post) {
            arrival->set_value(Json::Parse(post.body)["content"].AsString());
            return HttpReply{};
        });
        const Process player(Command(scene, steps + "wait 1000000\n"));
        // The promise's shared state keeps the value, so a report that comes before this line is
        // not lost.
        std::future<std::string> report = arrival->get_future();
        return report.wait_for(std::chrono::minutes(2)) == std::future_status::ready ? report.get() : "";
    }

    std::vector<std::string> ExportedLines() const {
        // The order of a directory iterator is unspecified and the first match wins, so a test
        // should export only once. Without a match the result is empty, which fails the checks of
        // the callers.
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(sample.Data())) {
            if (file.filename().string().starts_with("Log_")) return SplitLines(Files::ReadText(file));
        }
        return {};
    }

    PublishedSample sample;
};

TEST_F(ToolScenario, TheLaunchInstallsTheConsoleAndTheReporter) {
    sample.server.AddFault({.path = "script.dat", .status = 500});
    const std::string steps = "click Root/Bg/Btn_yes\nuntil GetLanguage\nclick 打开日志\nclick 导出日志\n";
    EXPECT_THAT(FirstReport("Launch", steps), HasSubstr("script.dat"));
    EXPECT_THAT(ExportedLines(), testing::Contains(HasSubstr("GetLanguage")));
}

TEST_F(ToolScenario, TheConsoleOpensClearsAndExports) {
    Play("LogConsole",
         "key L\nclick 打开日志\nclick 清空\nkey W\nclick 释放_GC\nclick 释放_AB\nclick 导出日志\n");
    // A single matcher demands exactly one line: what was logged before 清空 must be gone, and the
    // steps after it may leave nothing but the storm line.
    EXPECT_THAT(ExportedLines(), testing::ElementsAre(HasSubstr("A storm is near")));
}

TEST_F(ToolScenario, TheConsoleKeepsUpWithTheMemoryTest) {
    Play("AssetMemory", "click TestAsync\nclick 打开日志\nclick 错误\nuntil finish\nclick 导出日志\n");
    const std::vector<std::string> lines = ExportedLines();
    // This has to be an assertion, because back() on an empty vector is undefined. The count is
    // 200,000 lines and then the last one, with "finish".
    ASSERT_EQ(lines.size(), 200'001);
    EXPECT_THAT(lines.back(), HasSubstr("finish"));
}

TEST_F(ToolScenario, ReportsAndRobotMessagesReachTheServer) {
    EXPECT_THAT(FirstReport("ErrorReports", "key 1\nkey 2\nkey 3\nkey 4\nkey 5\nkey 6\nkey W\nkey T\n"),
                HasSubstr("An error on another thread"));
    std::vector<std::string> forms;
    for (const HttpRequest& post : sample.server.Requests("/robot/send"))
        forms.push_back(Json::Parse(post.body)["msgtype"].AsString());
    EXPECT_THAT(forms,
                testing::ElementsAre("text", "link", "markdown", "actionCard", "actionCard", "feedCard"));
}

TEST_F(ToolScenario, TheFrameRateSceneShowsEitherDisplay) {
    const std::string large = sample.folder / "large.png", small = sample.folder / "small.png";
    const std::string steps = fmt::format("screenshot {}\nkey Tab\nkey Down\nscreenshot {}\n", large, small);
    EXPECT_THAT(Play("FrameRate", steps), HasSubstr("Aiming for 30 frames"));

    // How far down from the top the light lettering of that corner reaches.
    const auto depth = [](const std::string& file) {
        const auto picture = PixelTexture::Decode(Files::ReadBytes(file));
        int lowest = 0;
        // Row 0 of the texture is its bottom row, so the subtraction counts from the top: in a
        // picture 720 high, down = 47 reads row 672.
        for (int down = 0; down < 100; ++down) {
            for (int x = 0; x < 200; ++x)
                lowest = picture->Pixel(x, picture->Height() - 1 - down).r > 0.5f ? down : lowest;
        }
        return lowest;
    };
    // A corner without light pixels gives a depth of 0, which lies outside both ranges, 42 to 52
    // here and 10 to 18 below.
    EXPECT_NEAR(depth(large), 47, 5);
    EXPECT_NEAR(depth(small), 14, 4);
}

TEST_F(ToolScenario, TheTranslationCheckListsItsFindings) {
    const std::string log = Play("TranslationCheck", "key Space\n");
    EXPECT_THAT(
        log, HasSubstr(
                 "翻译异常_DEU=舰队=Flotte=Geschwader\n[error] 翻译缺失_ITU=风暴=Tempesta\n"
                 "[error] 统计_异常：ENU=0 DEU=1 FRU=0 ITU=0\n[error] 统计_缺失：ENU=0 DEU=0 FRU=0 ITU=1\n"));
    // This compares the whole file, so a third finding would fail, and so would the wordings that
    // the log adds after each term, such as Flotte and Geschwader.
    EXPECT_EQ(Files::ReadText(sample.App("1.txt")), "翻译异常_DEU=舰队\n翻译缺失_ITU=风暴\n");
    EXPECT_EQ(SplitLines(Files::ReadText(sample.App("2.txt"))).size(), 4);
}

TEST_F(ToolScenario, TheTranslationMergeWritesItsTable) {
    Play("TranslationMerge", "key Space\nuntil 结束！\n");
    // The tabs on both sides make each name a whole cell, not a part of a longer one.
    EXPECT_THAT(Files::ReadText(sample.App("A/csvs/s_ship_names.txt")),
                testing::AllOf(HasSubstr("\tFrigate\t"), HasSubstr("\tFlagship\t")));
}

TEST_F(ToolScenario, TheUnzipTestExtractsItsArchive) {
    // The two spaces after "errorInfo =" matter: they match only when the error text between them
    // is empty.
    Play("UnzipTest", "until errorInfo =  progress = 10000\n");
    EXPECT_THAT(Files::ReadText(sample.Data("Unzipped/Total.csv")), HasSubstr("灯塔,Lighthouse"));
}

}  // namespace
}  // namespace tarn
