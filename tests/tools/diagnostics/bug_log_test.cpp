/*
 * Spawns the log console, presses its buttons by their labels and compares its list with what was
 * logged. Entries reach the list as frames are stepped, not at the moment of logging, which is why
 * Push steps before it clicks and other checks step before they read. The thread test runs on the
 * same fixture under a second suite name.
 */
#include "tools/diagnostics/bug_log.h"

#include <thread>

#include "engine/assets/builtin_resources.h"
#include "engine/base/files.h"
#include "support/ui_test.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BugLogTest : public UiTest {
protected:
    // The console is a member and so is already spawned when this runs, which gives it its first
    // frame.
    BugLogTest() { Step(); }

    void Push(std::string_view label) {
        Step(2);
        // The label must match a button on show at that moment; otherwise value() throws and the
        // test fails.
        Click(DebugGui::FindButton(label).value());
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const BugLog::LogInfo& info : console.Shown()) texts.push_back(info.desc);
        return texts;
    }

    BugLog& console = Spawn<BugLog>();
};

TEST_F(BugLogTest, FiltersAndClears) {
    Log::Info("line");
    Log::Warning("warning");
    Log::Write(LogType::Assert, "assert");
    Log::Error("error");
    Log::Write(LogType::Exception, "thrown", "trace");
    // Takes the exception out of the test's own log only; the console still lists it below.
    log.Take(LogType::Exception);
    Push("打开日志");
    Push("警告");
    EXPECT_THAT(Shown(), ElementsAre("warning\n"));
    Push("日志");
    EXPECT_THAT(Shown(), ElementsAre("line\n"));
    // Pressing the filter that is already active lifts it, so all five entries return. The error
    // filter covers exceptions too, but not the assert.
    Push("日志");
    EXPECT_THAT(Shown(), ElementsAre("line\n", "warning\n", "assert\n", "error\n", "thrown\ntrace"));
    Push("错误");
    EXPECT_THAT(Shown(), ElementsAre("error\n", "thrown\ntrace"));
    Push("清空");
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(BugLogTest, AnErrorOpensItOnlyWhenAskedTo) {
    Log::Error("first");
    Step();
    EXPECT_FALSE(console.m_IsVisible);

    Push("打开日志");
    // The label carries the setting's present state, so it reads True once this has been pressed.
    Push("自动打开：False");
    Push("关闭");
    Log::Warning("second");
    Step();
    EXPECT_FALSE(console.m_IsVisible);
    Log::Error("third");
    Step();
    EXPECT_TRUE(DebugGui::FindButton("自动打开：True"));
}

TEST_F(BugLogTest, ExportsEveryEntryWhateverTheFilter) {
    Log::Write(LogType::Error, "错", "trace");
    Log::Info("last\r");
    Push("打开日志");
    Push("警告");
    Push("导出日志");
    // Takes the first entry of the folder, so the export has to be the only file there.
    const std::filesystem::path file = *std::filesystem::directory_iterator(folder / "data");
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("Log_[0-9]{12}\\.txt"));
    const Bytes content = Files::ReadBytes(file);
    // A UTF-8 byte order mark comes first, then each text with its trace. The closing line break
    // and the carriage return of the last entry are dropped, and the warning filter, which matches
    // neither entry, leaves nothing out.
    EXPECT_EQ(AsText(content), "\xEF\xBB\xBF错\ntrace\nlast");
}

TEST_F(BugLogTest, AFloodIsSpreadOverFramesButClearedWhole) {
    Push("打开日志");
    for (int i = 0; i < 50'000; ++i) Log::Info("{}", i);
    Step();
    // One frame takes in only part of the flood, so the newest entry is not there yet.
    EXPECT_NE(Shown().back(), "49999\n");
    Push("清空");
    // Entries still waiting when the list was cleared would trickle in during these frames.
    Step(20);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(BugLogTest, ReleasesOnlyTheAssetsThatNobodyHolds) {
    for (const char* file : {"Held.txt", "Idle.txt"}) BuiltinResources::Add(file, "text");
    const auto held = BuiltinResources::Require<TextAsset>("Held");
    // A weak pointer, so that the test itself does not keep this asset alive as it does the other
    // one.
    const std::weak_ptr<TextAsset> idle = BuiltinResources::Require<TextAsset>("Idle");
    Push("打开日志");
    Push("释放_GC");
    EXPECT_FALSE(idle.expired());
    Push("释放_AB");
    EXPECT_TRUE(idle.expired());
    EXPECT_EQ(BuiltinResources::Get<TextAsset>("Held"), held);
}

using BugLogThreads = BugLogTest;

TEST_F(BugLogThreads, ShowsTheLastEntriesOfAnotherThreadInOrder) {
    console.m_IsVisible = true;
    const std::jthread writer([] {
        for (int i = 1; i <= 600; ++i) Log::Info("{}", i);
    });
    ASSERT_TRUE(
        StepUntil([&] { return !console.Shown().empty() && console.Shown().back().desc == "600\n"; }));
    std::vector<std::string> expected;
    // The console keeps the last 500 entries, so of 600 the first 100 are gone.
    for (int i = 101; i <= 600; ++i) expected.push_back(fmt::format("{}\n", i));
    EXPECT_EQ(Shown(), expected);

    // The entry is logged but not yet taken in when its console is destroyed; the steps after that
    // must get by without the console.
    Log::Info("on its way when the console goes");
    Destroy(console.Owner());
    Step(2);
}

}  // namespace
}  // namespace tarn
